// Where the organiser moves a song: the move root, then the folder pattern
// chosen on the move-songs panel with the song's tags put in for its
// placeholders %genre%, %album%, %title%, %artist% and %track%, then the
// song's own extension.
//
//   root "/music", pattern "\%genre%\%artist%\%track%. %title% - %artist%",
//   tags Rock / Queen / "Bohemian Rhapsody" / track 1, ".mp3"
//     -> "/music/Rock/Queen/01. Bohemian Rhapsody - Queen.mp3"
//
// Backslashes (as the patterns are written) and slashes both separate the
// levels. Tag values lose \ / : * ? " < > | and control characters first,
// so a tag never adds a level; a level that comes out empty, "." or ".."
// refuses the song, so every target lies under the root.
#pragma once
#include <QString>
#include <optional>

namespace player::organiser {

struct SongTags {
  QString title, artist, album, track, genre;
};

// The four patterns offered when the patterns file gives none.
const QStringList& BuiltInPatterns();

// A track text as it stands in a file name: a number below 10 gets a
// leading "0" ("7" -> "07"), a larger one stays, a text that is no number
// is "00".
QString TrackForName(const QString& track);

// The target path, or nothing when the pattern and tags would make a level
// that is empty, "." or "..", or holds a control character.
std::optional<QString> BuildTargetPath(const QString& root, const QString& pattern, SongTags tags,
                                       const QString& extension);

// Whether the pattern makes a target path when plain tags fill it: if not,
// no song's tags can, and the pattern is to blame.
bool IsUsablePattern(const QString& pattern);

}  // namespace player::organiser
