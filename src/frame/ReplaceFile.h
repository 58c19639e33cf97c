// Replacing a file's whole content, for every file the programs rewrite
// (lists, statistics lists, notes, saved playlists, INI files), so that a
// reader, and the file after any failure, is the old file or the new one,
// never a cut one.
//
// A save writes a temporary copy beside the file, created new (never an
// existing file), checks every write, forces the bytes to the disk and only
// then renames the copy over the file. A save that cannot finish (a full
// disk, a file-size limit, a missing folder) keeps the old file whole and is
// reported. A file reached through a symbolic link is replaced at the link's
// target: the link stays a link. A new file that must never take the place
// of another (a copied song) is made the same way, and its copy takes the
// name only while nothing stands there.
//
// The copies have one name that nothing else has (see IsSaveCopyName), so
// that copies left by a program killed mid-save can be told from a DJ's own
// copies beside the lists and removed at the next start.
#pragma once
#include <sys/stat.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace frame {

// A file being replaced, for a save that writes its bytes as it makes
// them: they go to the temporary copy at once, and Commit forces them to
// the disk and renames the copy over the file. After a failed write every
// later write and the commit fail too, so an ignored error can never make a
// file with a piece missing. Dropped without a commit, the copy is removed
// and the file stays as it was. Errors are thrown as platform::VbError,
// numbered by their kind (a full disk is 61).
class FileReplacement {
 public:
  // What the commit does with a file that stands at the path: replaces it
  // (at a link's target), leaves it and fails (error 58), a link standing
  // there included, or replaces whatever stands at the name itself: a link
  // there is replaced by the file, and its target is left as it is.
  enum class Existing { Replace, Refuse, ReplaceName };

  // The folder must exist; it is not created. A file without its owner's
  // write permission is not replaced.
  explicit FileReplacement(const QString& path, Existing existing = Existing::Replace);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void Write(QByteArrayView bytes);
  // The temporary copy, for a program that writes the new content into it
  // itself instead of Write (the Ogg comment tool).
  QString CopyPath() const;
  // The commit gives the new file the permission bits and the access and
  // modification times of `source`, a file copied whole, as a move keeps
  // them. Only where the file system takes them: one that holds no such
  // bits (a FAT stick) still takes the file, as it does from mv.
  void KeepModeAndTimes(const struct stat& source);
  void Commit();
  // Whether a write or the commit has failed: the file is not replaced.
  bool Failed() const { return error_ != 0; }

 private:
  [[noreturn]] void Fail(int error);

  QString path_;
  Existing existing_;
  QByteArray target_, copy_;
  int fd_ = -1;
  int error_ = 0;  // the first failure's errno
  std::optional<struct stat> kept_;
};

// Replaces `path` with `bytes` through a FileReplacement.
void ReplaceFile(const QString& path, const QByteArray& bytes,
                 FileReplacement::Existing existing = FileReplacement::Existing::Replace);

// A temporary copy for another writer that replaces a file by a rename (a
// backup's copy of a file): created new and empty beside `path`, named as
// a save's copy is, so that one its writer left when killed goes as theirs
// do. Its descriptor, open for writing, and its path in `copy`; -1 with
// errno set when it cannot be made.
int CreateSaveCopy(const QString& path, QString& copy);

// Renames `source` to `target` unless something stands there: renameat2's
// RENAME_NOREPLACE, or where the file system lacks it a hard link (which
// never replaces) and the unlink of the source. False with errno set;
// EEXIST: something stands at the target, EXDEV: another file system.
bool RenameNoReplace(const QByteArray& source, const QByteArray& target);

// Whether `name` (a file name without its folder) is that of a save's
// temporary copy: "." and the name of the file it replaces, then
// ".velmora-save-" and six letters or digits.
bool IsSaveCopyName(QStringView name);

// Removes from `folder` the temporary copies that saves cut short (a
// program killed while it saved) left behind. Only files named as the
// copies are, only regular files (a link is neither followed nor removed),
// and only those untouched for a minute, so that a save running now in
// another program keeps its copy. Returns the names removed. An empty
// `folder` names none.
QStringList RemoveStaleSaveCopies(const QString& folder);
// The same in `folder` and every folder below it (links to folders are not
// followed); returns the paths removed, relative to `folder`.
QStringList RemoveStaleSaveCopiesBelow(const QString& folder);
// RemoveStaleSaveCopies with a line in the event log for each copy removed.
void RemoveStaleSaveCopiesLogged(const QString& folder);
// Removes from `folder`, whatever their age, the copies of saves of files
// whose names end in `ending`, with a line in the event log for each, and
// returns their names. For a folder where no other program saves files of
// that kind and this program (which runs once) saves one at a time: every
// such copy found before a save is one that a save cut short left there.
QStringList RemoveSaveCopiesOfNamesEndingIn(const QString& folder, const QString& ending);

}  // namespace frame
