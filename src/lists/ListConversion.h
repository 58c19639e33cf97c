// The one-time conversion of one list file from the old quoted form to
// format 2.0, shared by every list the load converts (the playlists, Most
// Played, New Songs, the saved playlists and favorites sections). Each file
// is checked for its form first, so that a conversion run again after one
// cut short, or over a profile whose settings lost the stored version,
// never reads a format 2.0 file in the old form; and a copy of every old
// file is kept before it is written over.
#pragma once
#include <QString>
#include <functional>

#include "lists/Playlists.h"

namespace lists {

// What the conversion of one list file found and did.
enum class Conversion {
  NoFile,      // no such file: nothing to convert
  Format2,     // already in format 2.0: left as it is and not read
  Neither,     // in neither form (see ListForm): left as it is, not read, reported
  Converted,   // read whole in the old form, copied, written back in 2.0
  LoadFailed,  // not read whole (or not copied): the file is as it was
  NotSaved,    // read whole, but not written back: the file is as it was
};

// Converts playlists/<sFilename>: keeps a copy of an old-form file in
// playlists/preconversion/<sFilename> (a copy an earlier try kept stays, as
// it holds the file as it first was), reads it with `readOld` while the
// version in force is "NULL", and when that loaded whole writes it back
// with `write`. Errors of its own steps are reported under `procedure`.
Conversion ConvertFile(const QString& sFilename, const std::function<LoadResult()>& readOld,
                       const std::function<bool()>& write, const QString& procedure);

// Sets the list-file version the readers go by for the length of a scope.
class ReadingAs {
 public:
  explicit ReadingAs(const QString& version);
  ~ReadingAs();
  ReadingAs(const ReadingAs&) = delete;
  ReadingAs& operator=(const ReadingAs&) = delete;

 private:
  QString saved_;
};

}  // namespace lists
