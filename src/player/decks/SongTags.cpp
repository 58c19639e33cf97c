#include "player/decks/SongTags.h"

#include "songs/SongIDLookup.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace player::decks {
namespace {

QString WithoutNuls(QString text) { return text.remove(QChar(0)); }

}  // namespace

SongTags ReadSongTags(const QString& sFile) {
  SongTags tags;
  const QString extension = songs::SongExtension(sFile);
  if (extension == u".mp3") {
    songs::clsMP3 mp3;
    mp3.SetFilePath(sFile);
    mp3.ReadMP3Info();
    tags = {WithoutNuls(mp3.Title()), WithoutNuls(mp3.Artist()), WithoutNuls(mp3.Genre()),
            WithoutNuls(mp3.samplerate()).trimmed(), true, WithoutNuls(mp3.Comment()).trimmed(), mp3.PlayTime()};
  } else if (extension == u".ogg") {
    songs::cls_R_OGGInfo ogg;
    ogg.SetFilePath(sFile);
    ogg.ReadOGGInfo();
    tags = {WithoutNuls(ogg.Title()), WithoutNuls(ogg.Artist()), WithoutNuls(ogg.Genre()), {}, false, ogg.Comment()};
  }
  return tags;
}

}  // namespace player::decks
