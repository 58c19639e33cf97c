#include "platform/RegularFileBytes.h"

#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

// Enough for the frame search of an MP3 behind a small ID3v2 tag, and the
// whole of a short file, its ID3v1 tag included.
constexpr qint64 kHeadBytes = 64 * 1024;

// Up to `length` bytes at `offset`; short only at the file's end or on an error.
QByteArray ReadAt(int fd, qint64 offset, qint64 length) {
  QByteArray bytes(length, Qt::Uninitialized);
  qint64 got = 0;
  while (got < length) {
    const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(length - got), offset + got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += n;
  }
  bytes.truncate(got);
  return bytes;
}

}  // namespace

RegularFileBytes::~RegularFileBytes() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFileBytes::Open(const QString& path) {
  // Reads of a regular file never wait, so the non-blocking flag the open
  // needs can stay.
  fd_ = OpenRegularDescriptor(path, O_RDONLY, size_);
  if (fd_ < 0) return false;
  // A short file is read as long as it was when opened: asking for more
  // would cost one more read that finds the end.
  head_ = ReadAt(fd_, 0, std::min(kHeadBytes, size_));
  wholeInHead_ = size_ <= kHeadBytes;
  return true;
}

QByteArray RegularFileBytes::Read(qint64 offset, qint64 length) const {
  if (fd_ < 0 || offset < 0 || length <= 0) return {};
  if (!wholeInHead_ && offset + length > head_.size()) return ReadAt(fd_, offset, length);
  return offset < head_.size() ? head_.mid(offset, length) : QByteArray();
}

}  // namespace platform
