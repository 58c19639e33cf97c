// The walk of a folder tree that the song scans make: in each folder every
// sub-folder, each with everything below it, comes before the folder's own
// files, sub-folders and files each in name order. Symbolic links to folders
// are not followed (a link back up the tree would make the walk endless);
// hidden files and folders are not listed.
#pragma once
#include <QString>
#include <functional>

#include "platform/VbError.h"

namespace lists {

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

  // Walks `folder`; false when File ended the walk.
  bool Walk(const QString& folder) const;
};

// `folder` and `name` joined with one "/".
QString JoinPath(const QString& folder, const QString& name);

}  // namespace lists
