// The walk of a folder tree that the song scans make: in each folder every
// sub-folder, each with everything below it, comes before the folder's own
// files, sub-folders and files each in name order. Symbolic links to folders
// are not followed (a link back up the tree would make the walk endless);
// hidden files and folders are not listed.
//
// Only what a list can name and the player can open is listed: a path is
// text, and a list file is text in lines of TAB-separated cells, so an entry
// whose name is not UTF-8 or holds a TAB, CR or LF, or whose path is longer
// than the system opens, is left out; so is a file that is no regular file
// of a disk. Each such entry is handed to Unlisted, so that the scan can say
// what it left out.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/VbError.h"

namespace lists {

// An entry of a folder that the walk leaves out.
struct UnlistedEntry {
  enum Reason {
    NameNotText,   // the name is not UTF-8
    NameBreaksLine,  // the name holds a TAB, CR or LF
    PathTooLong,   // the path is longer than the system opens
    NotRegularFile,  // a FIFO, a device, a socket, or a link to nothing, to one of those or to a kernel file
  };
  QString folder;
  QByteArray name;  // as it stands on disk
  bool isFolder = false;
  Reason why = NotRegularFile;

  // A folder, or a file whose name ends like a song's ("mp3", "ogg",
  // "wma", in any letter case): the entries a song scan tells of.
  bool SongOrFolder() const;
  // The error a log gives it: the path with every byte that is not
  // printable UTF-8 written as \xNN (a backslash as \x5C), and why.
  platform::VbError Error() const;
};

struct FolderWalk {
  // On entering each folder, before its sub-folders.
  std::function<void(const QString& folder)> Entered;
  // For each file of the folder, by its bare name, with its place among
  // the folder's `count` files (from 0); false ends the whole walk.
  std::function<bool(const QString& folder, const QString& name, int index, int count)> File;
  // A folder that could not be listed, or an error raised for one of its
  // files: the rest of that folder is left out and the walk goes on with
  // the parent's next sub-folder.
  std::function<void(const QString& folder, const platform::VbError& error)> Failed;
  // Each entry left out (see above), as its folder is listed.
  std::function<void(const UnlistedEntry& entry)> Unlisted;

  // Walks `folder`; false when File ended the walk.
  bool Walk(const QString& folder) const;
};

// `folder` and `name` joined with one "/".
QString JoinPath(const QString& folder, const QString& name);

// `bytes` as text with every byte that is not part of printable UTF-8
// written as \xNN, and a backslash as \x5C: a file name as a log shows it.
QString EscapedName(const QByteArray& bytes);

}  // namespace lists
