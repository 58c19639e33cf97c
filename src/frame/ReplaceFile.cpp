#include "frame/ReplaceFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frame {
namespace {

bool fail(QString* why, int error) {
  if (why) *why = QString::fromLocal8Bit(std::strerror(error));
  return false;
}

}  // namespace

bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* why) {
  const QByteArray target = QFile::encodeName(path);
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return fail(why, errno);
  struct stat old {};
  ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temporary.constData());
    return fail(why, error);
  };
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(n < 0 ? errno : ENOSPC);
    done += n;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    return fail(why, error);
  }
  if (::rename(temporary.constData(), target.constData()) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    return fail(why, error);
  }
  return true;
}

}  // namespace frame
