#include "player/profiles/clsFileCopy.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/ReplaceFile.h"
#include "platform/Clock.h"
#include "platform/Events.h"

namespace {

// The wait after each chunk read, in seconds, by transfer speed.
double WaitOf(qint16 speed) {
  switch (speed) {
    case 1: return 0.05;
    case 2: return 0.0005;
    case 3: return 0.00005;
    case 4: return 0.000005;
    case 5: return 0;
    default: return 0.00005;
  }
}

// Copies the next `length` bytes of `from` to the end of `to`: in the
// kernel where the file system can (as cp does), through `buffer`, a chunk
// at a time, where it cannot. The number of bytes copied: fewer than
// `length` when the source ended early or a read or write failed.
qint64 CopyBytes(int from, int to, qint64 length, QByteArray& buffer) {
  qint64 copied = 0;
  while (copied < length) {
    const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, static_cast<size_t>(length - copied), 0);
    if (moved > 0) {
      copied += moved;
      continue;
    }
    if (moved == 0) return copied;  // the source ended early
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return copied;
    buffer.resize(std::min(clsFileCopy::kChunkSize, length - copied));
    qint64 got = 0;
    while (got < buffer.size()) {
      const ssize_t n = ::read(from, buffer.data() + got, static_cast<size_t>(buffer.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return copied;
      got += n;
    }
    for (qint64 written = 0; written < got;) {
      const ssize_t n = ::write(to, buffer.constData() + written, static_cast<size_t>(got - written));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return copied + written;
      written += n;
    }
    copied += got;
  }
  return copied;
}

// Gives `copy` the permissions of `source`, whose status is `info`. The
// backup belongs to whoever runs it, so the owner's permissions widen to
// what that user may do with the source: a file of another owner that the
// user reads through its group stays readable in the backup. For the user's
// own files (root aside, who may do anything) that is the source's mode as
// it stands, known without asking the system again.
bool GivePermissions(QFileDevice& copy, const QFileDevice& source, const struct stat& info) {
  const uid_t user = ::geteuid();
  if (info.st_uid == user && user != 0) return ::fchmod(copy.handle(), info.st_mode & 0777) == 0;
  return copy.setPermissions(source.permissions());
}

QString TwoDigits(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

}  // namespace

void clsFileCopy::StartCopy() {
  if (source_.isEmpty() || destination_.isEmpty()) return;
  error_ = false;
  copying_ = true;
  if (transferSpeed_ == 0) transferSpeed_ = 5;
  startTime_ = platform::clock().Monotonic();
  bytesRead_ = 0;
  textPercent_ = -1;
  textSeconds_ = -1;
  copy();
  copying_ = false;
}

void clsFileCopy::copy() {
  QFile source(source_);
  if (!source.open(QIODevice::ReadOnly)) {
    error_ = true;
    return;
  }
  // One look at the open file gives both its length and its permissions:
  // asked one by one, each costs calls of its own, a file at a time.
  struct stat info {};
  if (::fstat(source.handle(), &info) != 0) {
    error_ = true;
    return;
  }
  fileLength_ = info.st_size;
  // The copy goes to a temporary file beside the destination, removed
  // unless the whole copy is renamed over the destination at the end: a
  // copy cut short (a full disk) must not leave part of a file under the
  // file's name, nor take the place of an earlier backup's whole file. It
  // is named as a save's copy, so that the one a backup killed meanwhile
  // leaves is swept as theirs are; it stays private until it is whole.
  QString copyPath;
  const int fd = frame::CreateSaveCopy(destination_, copyPath);
  if (fd < 0) {
    error_ = true;
    return;
  }
  QFile destination;
  auto removeCopy = qScopeGuard([&] { QFile::remove(copyPath); });
  if (::fchmod(fd, 0600) != 0 || !destination.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    error_ = true;
    return;
  }
  // Without a wait between chunks, many chunks go to the kernel in one
  // step: in a call a chunk, the calls cost more than the copying. Each
  // chunk still has its event, raised once the chunk is written.
  const qint64 step = WaitOf(transferSpeed_) > 0 ? kChunkSize : kChunksPerStep * kChunkSize;
  QByteArray buffer;
  while (bytesRead_ < fileLength_) {
    waitBySpeed();
    const qint64 want = std::min(step, fileLength_ - bytesRead_);
    const qint64 copied = CopyBytes(source.handle(), destination.handle(), want, buffer);
    for (qint64 done = 0; done < copied;) {
      const qint64 chunk = std::min(kChunkSize, fileLength_ - bytesRead_);
      if (copied - done < chunk) break;  // a chunk cut by a failure has no event
      done += chunk;
      bytesRead_ += chunk;
      ChunkWritten();
    }
    if (copied < want) {
      error_ = true;
      return;
    }
  }
  // The temporary file is made private; the copy takes the song's own
  // permissions, as a plain copy would. rename() then replaces an earlier
  // file of the name in one step.
  if (!destination.flush() || !GivePermissions(destination, source, info) ||
      ::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(destination_).constData()) != 0) {
    error_ = true;
    return;
  }
  removeCopy.dismiss();
}

void clsFileCopy::ChunkWritten() {
  // A large file has hundreds of chunks, but its texts change once a
  // percent or once a second: each is made anew only then, since making
  // them every chunk cost more than the copy itself.
  const int percent = static_cast<int>(100 * bytesRead_ / fileLength_);
  if (percent != textPercent_) percentage_ = QString::number(percent) + QStringLiteral(" %");
  platform::DoEventsEachFrame();
  const double elapsed = platform::clock().Monotonic() - startTime_;
  const qint64 seconds = static_cast<qint64>(elapsed);
  if (seconds != textSeconds_) elapsed_ = FormatTimeElapsed(elapsed);
  if (seconds != textSeconds_ || percent != textPercent_) remaining_ = CalcTimeRemaining(seconds, percent);
  textPercent_ = percent;
  textSeconds_ = seconds;
  if (OnCopyFile) OnCopyFile(percentage_, elapsed_, remaining_, transferRate_);
}

void clsFileCopy::waitBySpeed() const {
  const double delay = WaitOf(transferSpeed_);
  if (delay <= 0) return;
  // Each round sleeps at least 1 ms, so the rounds also bound the wait
  // should the clock stand still.
  const double from = platform::clock().Monotonic();
  const int rounds = static_cast<int>(std::ceil(delay * 1000));
  for (int round = 0; round < rounds; ++round) {
    QThread::msleep(1);
    platform::DoEvents();
    if (platform::clock().Monotonic() - from >= delay) break;
  }
}

QString clsFileCopy::FormatTimeElapsed(double seconds) {
  const qint64 whole = static_cast<qint64>(std::fabs(seconds));
  return QString::number(whole / 60) + ':' + TwoDigits(whole % 60);
}

QString clsFileCopy::CalcTimeRemaining(qint64 elapsedSeconds, int percent) {
  if (percent <= 0) return QString();
  const double remaining = static_cast<double>(elapsedSeconds) / percent * (100 - percent);
  const qint64 minutes = static_cast<qint64>(remaining / 60);
  const qint64 hours = minutes / 60;
  const qint64 seconds = static_cast<qint64>(std::nearbyint(remaining)) % 60;
  return TwoDigits(hours) + ':' + TwoDigits(minutes % 60) + ':' + TwoDigits(seconds);
}
