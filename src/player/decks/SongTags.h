// The title, artist and genre a deck shows (and the comment that carries
// the song's ID; the album and track the organiser names a moved song by),
// read fresh from the song's file for every load (a failed read leaves
// them empty, never the last song's).
#pragma once
#include <QString>

namespace player::decks {

struct SongTags {
  QString Title, Artist, Genre;
  QString Album, Track;
  QString SampleRate;  // an MP3's first frame header's rate; "" for other files
  bool IsMP3 = false;
  QString Comment;  // an MP3's trimmed; an Ogg's as stored
  float PlayTime = -1;  // an MP3's length in seconds; -1 unknown or no MP3
};

// By the file's ending: ".mp3" the ID3v1 tag and frame header, ".ogg" the
// Vorbis comments, anything else nothing. NUL characters are dropped from
// the title, artist and genre, and from an MP3's album, track and comment.
SongTags ReadSongTags(const QString& sFile);

// Whether the decks refuse the song for its rate: an MP3 at any rate but
// 44100 Hz.
bool RateRefused(const SongTags& tags);

}  // namespace player::decks
