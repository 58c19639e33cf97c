// The tag reading of the song scans: what a Library or Watch Folder row
// shows of a song file found on disk, from its tags, its play time and its
// per-song INI. The start-up scan, the watch-folder scanner and the library
// manager fill their rows with it.
#pragma once
#include <QString>
#include <optional>

#include "platform/VbError.h"

namespace songs {

enum class SongKind { Other, Mp3, Ogg, Wma };

// The kind named by `ending` ("mp3", ".Ogg", ...), compared in lower case;
// the caller takes the ending the way its scan decides a song.
SongKind SongKindOf(const QString& ending);

// The title a song without one shows: the name after the path's last "/"
// less its last four characters (the dot and the three-letter type).
QString FileNameTitle(const QString& path);

struct ScanTags {
  QString BPM, Title, Artist, Time, Genre;
  // The play time could not be written as a time (Time is then empty).
  std::optional<platform::VbError> timeFailed;
};

// The row texts of the song at `path` read as `kind` (not Other):
// - MP3: the tag's title (the file-name title when empty), artist and
//   genre, the play time as mm:ss.t;
// - Ogg: the same from its comments, Time "N/A";
// - WMA: nothing is opened: the file-name title, "WMA file. Convert to MP3",
//   "N/A", "Other";
// BPM the per-song INI's, "0.0" when it has none, "0.0" for WMA. A fresh
// reader reads each file, so a file that cannot be read never shows the
// tags of the one before.
ScanTags ReadScanTags(const QString& path, SongKind kind);

}  // namespace songs
