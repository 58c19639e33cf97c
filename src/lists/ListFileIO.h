// Reading and replacing whole list files. A save writes a temporary copy
// beside the file (its name followed by "." and six letters or digits),
// checks every write, forces the bytes to the disk and only then renames
// the copy over the old file: a save that cannot finish (a full disk, a
// file-size limit, a missing folder that cannot be made) keeps the old file
// whole and is reported. Failures are thrown as platform::VbError for the
// caller's trap.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace lists {

// The whole file in one read.
QByteArray ReadWholeFile(const QString& path);

// A file being replaced, for a save that writes its bytes as it makes
// them: they go to the temporary copy at once, and Commit forces them to
// the disk and renames the copy over the file. After a failed write every
// later write and the commit fail too, so an ignored error can never make a
// file with a piece missing. Dropped without a commit, the copy is removed
// and the file stays as it was. Errors are thrown as platform::VbError.
class FileReplacement {
 public:
  // The folder must exist; it is not created. A file without its owner's
  // write permission is not replaced.
  explicit FileReplacement(const QString& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void Write(QByteArrayView bytes);
  void Commit();
  // Whether a write or the commit has failed: the file is not replaced.
  bool Failed() const { return error_ != 0; }

 private:
  [[noreturn]] void Fail(int error);

  QString path_;
  QByteArray target_, copy_;
  int fd_ = -1;
  int error_ = 0;  // the first failure's errno
};

// Replaces `path` with `bytes` through a FileReplacement.
void ReplaceFile(const QString& path, const QByteArray& bytes);

// Makes `folder` and every missing folder above it, so that lists held in
// memory are still written after the profile folder was removed while the
// program ran.
void MakeFolder(const QString& folder);

// Removes, from `folder`, the temporary copies that saves cut short by the
// end of a program left beside list files (".vlm", ".spl", ".lst", then "."
// and six random letters or digits). Only regular files are removed, only
// those untouched for a minute, so that a save running now in another
// program keeps its copy, and not those whose suffix reads as a word, which
// a DJ may have made ("fullplaylist.vlm.backup"). Returns the names removed.
QStringList RemoveStaleSaveCopies(const QString& folder);

}  // namespace lists
