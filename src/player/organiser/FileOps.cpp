#include "player/organiser/FileOps.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "frame/ReplaceFile.h"
#include "platform/VbError.h"

namespace player::organiser {
namespace {

namespace fs = std::filesystem;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// What stands at `path`, a link not followed.
fs::file_type TypeAt(const QString& path) {
  std::error_code ec;
  return fs::symlink_status(Native(path).toStdString(), ec).type();
}

// CopyFile's copy; `keep`: the copy takes the source's permission bits and
// times, read before the copy reads it (a read may date its access).
bool Copy(const QString& source, const QString& target, bool keep) {
  // A taken name, a link to nowhere too, is refused before a byte is copied.
  if (!IsRegularFile(source) || TypeAt(target) != fs::file_type::not_found) return false;
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  struct stat before {};
  keep = keep && ::fstat(in.handle(), &before) == 0;
  // Copies cut short here before (the player killed mid-copy) left their
  // temporary copies: they go now (one still being made is too young to go).
  frame::RemoveStaleSaveCopiesLogged(QFileInfo(target).path());
  // A copy cut short (a full disk, the player killed) leaves at most its
  // hidden temporary copy, never part of a song at the song's name.
  try {
    frame::FileReplacement out(target, frame::FileReplacement::Existing::Refuse);
    while (!in.atEnd()) {
      const QByteArray chunk = in.read(1 << 20);
      if (chunk.isEmpty() || in.error() != QFileDevice::NoError) return false;
      out.Write(chunk);
    }
    if (keep) out.KeepModeAndTimes(before);
    out.Commit();
    return true;
  } catch (const platform::VbError&) {
    return false;
  }
}

}  // namespace

bool IsRegularFile(const QString& path) { return !path.isEmpty() && TypeAt(path) == fs::file_type::regular; }

bool CopyFile(const QString& source, const QString& target) { return Copy(source, target, false); }

bool MoveFile(const QString& source, const QString& target) {
  if (!IsRegularFile(source)) return false;
  if (frame::RenameNoReplace(Native(source), Native(target))) return true;
  if (errno != EXDEV || !Copy(source, target, true)) return false;
  if (QFile::remove(source)) return true;
  QFile::remove(target);  // the song stays where it was, once only
  return false;
}

}  // namespace player::organiser
