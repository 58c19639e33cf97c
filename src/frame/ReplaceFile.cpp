#include "frame/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "frame/ErrorReporter.h"
#include "platform/VbError.h"

namespace frame {
namespace {

constexpr char kCopyMark[] = ".velmora-save-";

// The error of a failed system call, with the number the error log shows
// for its kind.
[[noreturn]] void FailWith(int error, const QString& path) {
  int number = platform::vbErrPathFileAccess;
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      number = platform::vbErrDiskFull;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      number = platform::vbErrPermissionDenied;
      break;
    case ENOENT:
    case ENOTDIR:
      number = platform::vbErrPathNotFound;
      break;
    case EEXIST:
      number = platform::vbErrFileExists;
      break;
    case EIO:
      number = platform::vbErrDeviceIO;
      break;
  }
  throw platform::VbError(number, QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(": ") + path);
}

// The file `path` names once every symbolic link on the way is followed
// (a link may name another, relative to its own folder), so that a save
// replaces the file the link points to and not the link. A path that is no
// link, or names nothing, is the file itself.
QByteArray FileBehindLinks(QByteArray path) {
  namespace fs = std::filesystem;
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code ec;
    const fs::path at(path.toStdString());
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return path;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) return path;
    path = QByteArray::fromStdString((target.is_absolute() ? target : at.parent_path() / target).string());
  }
  errno = ELOOP;
  return {};
}

// Six letters or digits, as the temporary copies are named.
QByteArray RandomSuffix() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray suffix(6, '0');
  for (char& c : suffix) c = kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))];
  return suffix;
}

// The temporary copy beside `target`, created new and empty; its file
// descriptor, or -1 with errno set.
int CreateCopy(const QByteArray& target, QByteArray& copy) {
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = target.first(slash + 1), name = target.sliced(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    copy = folder + '.' + name + kCopyMark + RandomSuffix();
    const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes all of `bytes`; false with errno set on the first failed write.
bool WriteAll(int fd, QByteArrayView bytes) {
  const char* at = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += written;
    left -= written;
  }
  return true;
}

}  // namespace

FileReplacement::FileReplacement(const QString& path, Existing existing) : path_(path), existing_(existing) {
  // A new file is made at the path itself: whatever stands there, a link
  // too, is the commit's to refuse.
  const QByteArray named = QFile::encodeName(path);
  target_ = existing == Existing::Replace ? FileBehindLinks(named) : named;
  if (target_.isEmpty()) FailWith(errno, path);
  // A read-only file stays as it is: the rename would otherwise replace it.
  // Its permission bits decide, not access(), which lets root write anything.
  // A link replaced by its name has no bits of its own to keep.
  const QFileInfo old(QFile::decodeName(target_));
  if (existing != Existing::Refuse && !old.isSymLink() && old.exists() &&
      !(old.permissions() & QFileDevice::WriteOwner))
    throw platform::VbError(platform::vbErrPermissionDenied, QStringLiteral("Permission denied: ") + path);
  fd_ = CreateCopy(target_, copy_);
  if (fd_ < 0) FailWith(errno, path);
  struct stat oldStat {};
  if (::lstat(target_.constData(), &oldStat) == 0 && S_ISREG(oldStat.st_mode) &&
      ::fchmod(fd_, oldStat.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd_);  // no destructor runs for a constructor that throws
    ::unlink(copy_.constData());
    FailWith(error, path);
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!copy_.isEmpty()) ::unlink(copy_.constData());
}

void FileReplacement::Fail(int error) {
  if (!error_) error_ = error;
  FailWith(error_, path_);
}

void FileReplacement::Write(QByteArrayView bytes) {
  if (error_ || fd_ < 0) Fail(error_ ? error_ : EBADF);
  if (!WriteAll(fd_, bytes)) Fail(errno);
}

QString FileReplacement::CopyPath() const { return QFile::decodeName(copy_); }

void FileReplacement::KeepModeAndTimes(const struct stat& source) { kept_ = source; }

void FileReplacement::Commit() {
  if (error_ || fd_ < 0) Fail(error_ ? error_ : EBADF);
  // The bytes reach the disk before the rename, so that neither a full disk
  // found late nor a crash after the rename leaves a cut-short file.
  if (::fdatasync(fd_) != 0) Fail(errno);
  // Set last: the copy's old date must not make a sweep take it for one
  // left by a save cut short while its bytes are still being forced out.
  // The set-user and set-group bits are not the copier's to give.
  if (kept_) {
    const timespec times[2] = {kept_->st_atim, kept_->st_mtim};
    (void)::fchmod(fd_, kept_->st_mode & 0777);
    (void)::futimens(fd_, times);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  const bool renamed = existing_ == Existing::Refuse ? RenameNoReplace(copy_, target_)
                                                     : ::rename(copy_.constData(), target_.constData()) == 0;
  if (!renamed) Fail(errno);
  copy_.clear();
}

void ReplaceFile(const QString& path, const QByteArray& bytes, FileReplacement::Existing existing) {
  FileReplacement file(path, existing);
  file.Write(bytes);
  file.Commit();
}

int CreateSaveCopy(const QString& path, QString& copy) {
  QByteArray name;
  const int fd = CreateCopy(QFile::encodeName(path), name);
  copy = QFile::decodeName(name);
  return fd;
}

bool RenameNoReplace(const QByteArray& source, const QByteArray& target) {
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(source.constData(), target.constData()) != 0) return false;
  if (::unlink(source.constData()) == 0) return true;
  const int error = errno;
  ::unlink(target.constData());
  errno = error;
  return false;
}

bool IsSaveCopyName(QStringView name) {
  static const QRegularExpression copyName(QStringLiteral("^\\..+") +
                                           QRegularExpression::escape(QLatin1String(kCopyMark)) +
                                           QStringLiteral("[A-Za-z0-9]{6}$"));
  return copyName.match(name).hasMatch();
}

namespace {

namespace fs = std::filesystem;

// The copies Sweep removes: those of files whose names end in `ending`
// ("" for any) and were last written before `cutoff`.
struct Stale {
  QStringView ending;
  fs::file_time_type cutoff;
};

// Whether the copy `name` (a save copy's name) is that of a file whose name
// ends in `ending` and has more to it: ".txt" names no list exported as
// ".txt".
bool CopyOfNameEndingIn(const QString& name, QStringView ending) {
  const QStringView target = QStringView(name).sliced(1).chopped(qsizetype(sizeof kCopyMark - 1) + 6);
  return ending.isEmpty() || (target.size() > ending.size() && target.endsWith(ending));
}

// Removes from `folder` the stale copies, and from every folder below it
// when `below`; their names, after `prefix`, go to `removed`. Links are
// neither followed nor removed.
void Sweep(const fs::path& folder, const QString& prefix, bool below, const Stale& stale, QStringList& removed) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    std::error_code fileEc;
    const fs::file_status status = entry.symlink_status(fileEc);
    const std::string bytes = entry.path().filename().string();
    if (below && fs::is_directory(status)) {
      Sweep(entry.path(), prefix + QFile::decodeName(QByteArray::fromStdString(bytes)) + '/', below, stale, removed);
      continue;
    }
    // A quick look at the bytes first: a profile holds a file for each song
    // played, and nearly none is a copy.
    if (bytes.find(kCopyMark) == std::string::npos || !fs::is_regular_file(status)) continue;
    const QString name = QFile::decodeName(QByteArray::fromStdString(bytes));
    if (!IsSaveCopyName(name) || !CopyOfNameEndingIn(name, stale.ending)) continue;
    const auto written = fs::last_write_time(entry.path(), fileEc);
    if (fileEc || written > stale.cutoff) continue;
    if (fs::remove(entry.path(), fileEc)) removed.push_back(prefix + name);
  }
}

QStringList Sweep(const QString& folder, bool below, const Stale& stale) {
  QStringList removed;
  if (folder.isEmpty()) return removed;
  Sweep(fs::path(QFile::encodeName(folder).toStdString()), {}, below, stale, removed);
  return removed;
}

// Copies untouched for a minute: a save running now in another program
// keeps its copy.
Stale UntouchedForAMinute() { return {{}, fs::file_time_type::clock::now() - std::chrono::minutes(1)}; }

void LogRemoved(const QString& folder, const QStringList& names) {
  for (const QString& name : names)
    modErrorHandling::LogEvent(QStringLiteral("Removed the temporary copy of a save cut short: ") +
                               QDir(folder).filePath(name));
}

}  // namespace

QStringList RemoveStaleSaveCopies(const QString& folder) { return Sweep(folder, false, UntouchedForAMinute()); }

QStringList RemoveStaleSaveCopiesBelow(const QString& folder) { return Sweep(folder, true, UntouchedForAMinute()); }

void RemoveStaleSaveCopiesLogged(const QString& folder) { LogRemoved(folder, RemoveStaleSaveCopies(folder)); }

QStringList RemoveSaveCopiesOfNamesEndingIn(const QString& folder, const QString& ending) {
  const QStringList removed = Sweep(folder, false, {ending, fs::file_time_type::max()});
  LogRemoved(folder, removed);
  return removed;
}

}  // namespace frame
