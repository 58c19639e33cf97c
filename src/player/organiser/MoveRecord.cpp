#include "player/organiser/MoveRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "frame/TextDecoding.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/ListLines.h"
#include "lists/ListText.h"
#include "platform/VbError.h"

namespace player::organiser {
namespace {

[[noreturn]] void Fail(const QString& path) {
  const int error = errno;
  const int number = error == ENOSPC || error == EDQUOT ? platform::vbErrDiskFull : platform::vbErrPathFileAccess;
  throw platform::VbError(number, QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(": ") + path);
}

bool WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Whether the file ends a line, or is empty: a power cut can leave the
// last line unfinished.
bool EndsALine(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return false;
  if (status.st_size == 0) return true;
  char last = 0;
  return ::pread(fd, &last, 1, status.st_size - 1) == 1 && last == '\n';
}

// Forces the folder's entries (a file just made in it) to the disk.
bool SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

QString MoveRecordFile() { return modVariables::sBasePath + QStringLiteral("config/options/movedsongs.vlm"); }

void RecordMove(const QString& from, const QString& to) {
  const QString file = MoveRecordFile();
  const QString folder = QFileInfo(file).path();
  if (!QDir().mkpath(folder)) {
    errno = EACCES;
    Fail(folder);
  }
  const QByteArray name = QFile::encodeName(file);
  // Made here, or appended to; never through a link.
  int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const bool made = fd >= 0;
  if (!made && errno == EEXIST) fd = ::open(name.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Fail(file);
  QByteArray line = (lists::LineSafe(from) + u'\t' + lists::LineSafe(to) + QStringLiteral("\r\n")).toUtf8();
  // An unfinished line stays a line of its own, which names no move that
  // happened, rather than swallowing this one.
  if (!made && !EndsALine(fd)) line.prepend("\r\n");
  const bool written = WriteAll(fd, line) && ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  if (!written || (made && !SyncFolder(folder))) Fail(file);
}

std::vector<MovedSong> ReadMoveRecord() {
  std::vector<MovedSong> moves;
  if (!QFileInfo::exists(MoveRecordFile())) return moves;
  const QString text = frame::DecodeText(lists::ReadWholeFile(MoveRecordFile()));
  const qsizetype whole = text.lastIndexOf(u'\n') + 1;  // a line cut short ends the record
  lists::ForEachLine(QStringView(text).first(whole), [&](QStringView line) {
    const qsizetype tab = line.indexOf(u'\t');
    if (tab <= 0) return;
    QStringView to = line.sliced(tab + 1);
    if (const qsizetype end = to.indexOf(u'\t'); end >= 0) to = to.first(end);  // fields past the second
    if (!to.isEmpty()) moves.push_back({line.first(tab).toString(), to.toString()});
  });
  return moves;
}

void ClearMoveRecord() {
  const QString file = MoveRecordFile();
  if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT) Fail(file);
}

}  // namespace player::organiser
