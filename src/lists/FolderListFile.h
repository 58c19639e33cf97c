// The folder list files: the media paths list config/options/medialists.vlm
// and the watch folders list config/options/watchfolders.vlm of a profile.
// One record a folder, two values each in double quotes joined by a comma,
// ending in CR LF: the folder's full path, then its scan flag "Yes" or "No".
//
//   "/home/dj/Music","Yes"
//
// This is the one reader and the one writer of both files: a new profile
// writes them, the settings edit them, the scans read them.
#pragma once
#include <QString>
#include <vector>

namespace lists {

struct FolderRecord {
  QString Path;
  QString Flag;  // "Yes" scans the folder
  bool operator==(const FolderRecord&) const = default;
};

struct FolderList {
  std::vector<FolderRecord> records;
  // The file ended inside a record (a path without its flag); `records`
  // holds the records before it.
  bool recordCutShort = false;
};

// The two files of the profile now loaded.
QString MediaPathsListFile();
QString WatchFoldersListFile();

// Reads a folder list file. A file that cannot be read throws
// platform::VbError.
FolderList ReadFolderList(const QString& path);

// The folders a scan walks, read from a folder list file. A file that ends
// inside a record is damaged: walking only the folders before the cut would
// drop every song of the others from the list the scan rebuilds, so it
// throws platform::VbError (input past end) as an unreadable file does.
std::vector<FolderRecord> ReadFoldersToScan(const QString& path);

// Whether `path` can stand in a folder list: a double quote would end its
// value early and a line break would split its record.
bool FitsFolderList(const QString& path);

// Replaces the file at `path` with `records` (the folder must exist): the
// old file stays whole when the write fails. A flag is written as it was
// read ("Yes", "No", or whatever another tool put there), so the settings
// hand back what they were given. A path or flag that does not fit writes
// nothing. Throws platform::VbError.
void WriteFolderList(const QString& path, const std::vector<FolderRecord>& records);

// The working copy a scan reads instead of the list the settings may be
// rewriting: `copy` is removed first, so a copy left by an earlier scan is
// never read in place of a list that is gone, then made from `list`.
// Whether the copy exists now: false when nothing stands at `list`. The
// list is read as ReadWholeFile reads it: something that is no file there
// (a FIFO) is never waited for, and throws platform::VbError, as does a
// copy that cannot be written.
bool CopyFolderList(const QString& list, const QString& copy);

}  // namespace lists
