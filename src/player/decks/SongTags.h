// The title, artist and genre a deck shows, read fresh from the song's file
// for every load (a failed read leaves them empty, never the last song's).
#pragma once
#include <QString>

namespace player::decks {

struct SongTags {
  QString Title, Artist, Genre;
  QString SampleRate;  // an MP3's first frame header's rate; "" for other files
  bool IsMP3 = false;
};

// By the file's ending: ".mp3" the ID3v1 tag and frame header, ".ogg" the
// Vorbis comments, anything else nothing. NUL characters are dropped.
SongTags ReadSongTags(const QString& sFile);

}  // namespace player::decks
