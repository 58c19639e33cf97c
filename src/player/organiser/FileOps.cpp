#include "player/organiser/FileOps.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace player::organiser {
namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Renames without replacing: renameat2's RENAME_NOREPLACE, or where the file
// system lacks it a hard link (which never replaces) and the unlink of the
// source. errno tells a failure; EXDEV means another file system.
bool RenameNoReplace(const std::string& source, const std::string& target) {
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(source.c_str(), target.c_str()) != 0) return false;
  if (::unlink(source.c_str()) == 0) return true;
  const int error = errno;
  ::unlink(target.c_str());
  errno = error;
  return false;
}

}  // namespace

bool IsRegularFile(const QString& path) {
  std::error_code ec;
  return !path.isEmpty() &&
         std::filesystem::symlink_status(Native(path), ec).type() == std::filesystem::file_type::regular;
}

bool CopyFile(const QString& source, const QString& target) {
  if (!IsRegularFile(source)) return false;
  QFile in(source), out(target);
  if (!in.open(QIODevice::ReadOnly)) return false;
  // NewOnly creates the file or fails: a file that appeared at the target
  // meanwhile is never opened, let alone emptied.
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  bool whole = true;
  while (whole && !in.atEnd()) {
    const QByteArray chunk = in.read(1 << 20);
    whole = !chunk.isEmpty() && out.write(chunk) == chunk.size();
  }
  whole = whole && in.error() == QFileDevice::NoError && out.flush() && ::fsync(out.handle()) == 0;
  out.close();
  if (!whole) out.remove();
  return whole;
}

bool MoveFile(const QString& source, const QString& target) {
  if (!IsRegularFile(source)) return false;
  if (RenameNoReplace(Native(source), Native(target))) return true;
  if (errno != EXDEV || !CopyFile(source, target)) return false;
  if (QFile::remove(source)) return true;
  QFile::remove(target);  // the song stays where it was, once only
  return false;
}

}  // namespace player::organiser
