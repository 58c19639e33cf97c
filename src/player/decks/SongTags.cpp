/*
 * Fills a SongTags by the file's ending alone, through the MP3 or the Ogg tag reader. Any other
 * ending returns the defaults, so IsMP3 stays false and PlayTime -1, and RateRefused then never
 * refuses that file.
 */
#include "player/decks/SongTags.h"

#include "songs/SongIDLookup.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace player::decks {
namespace {

// Takes the text by value, so the removal works on its own copy; QString::remove with a character
// drops every occurrence.
QString WithoutNuls(QString text) { return text.remove(QChar(0)); }

}  // namespace

SongTags ReadSongTags(const QString& sFile) {
  SongTags tags;
  const QString extension = songs::SongExtension(sFile);
  if (extension == u".mp3") {
    songs::clsMP3 mp3;
    mp3.SetFilePath(sFile);
    mp3.ReadMP3Info();
    tags.Title = WithoutNuls(mp3.Title());
    tags.Artist = WithoutNuls(mp3.Artist());
    tags.Genre = WithoutNuls(mp3.Genre());
    tags.Album = WithoutNuls(mp3.Album());
    tags.Track = WithoutNuls(mp3.Track());
    // Trimmed because RateRefused compares it exactly with "44100", so a rate with spaces around
    // it would count as refused.
    tags.SampleRate = WithoutNuls(mp3.samplerate()).trimmed();
    tags.IsMP3 = true;
    tags.Comment = WithoutNuls(mp3.Comment()).trimmed();
    tags.PlayTime = mp3.PlayTime();
  } else if (extension == u".ogg") {
    songs::cls_R_OGGInfo ogg;
    ogg.SetFilePath(sFile);
    ogg.ReadOGGInfo();
    tags.Title = WithoutNuls(ogg.Title());
    tags.Artist = WithoutNuls(ogg.Artist());
    tags.Genre = WithoutNuls(ogg.Genre());
    tags.Album = ogg.Album();
    tags.Track = ogg.TrackNumber();
    tags.Comment = ogg.Comment();
  }
  return tags;
}

bool RateRefused(const SongTags& tags) { return tags.IsMP3 && tags.SampleRate != u"44100"; }

}  // namespace player::decks
