// The texts the play statistics write into song rows: what a song's file
// says about it, its stored BPM and the day of a play.
#pragma once
#include <QString>

namespace player::stats {

struct SongRowTexts {
  QString Title, Artist, Time, Genre;
};

// Read fresh from the file, by its ending: an MP3's ID3v1 tag and playing
// time ("N/A" without a frame header), an Ogg's comments with the Time
// "N/A"; all empty for any other file. NUL characters are dropped.
SongRowTexts ReadSongRowTexts(const QString& path);

// The song's stored BPM; `none` when it has none stored.
QString RowBPM(const QString& path, const QString& none);

// The session's day as Last Play columns show it: "12/13/2026".
QString SessionLastPlay();

}  // namespace player::stats
