#include "frame/IniLock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>

namespace frame {
namespace {

// How often a blocked wait wakes to look at the clock.
constexpr long kWakeEveryMs = 100;

// The signal that wakes a thread blocked on a lock so that it can give up:
// a real-time signal no other part of the programs uses, whose handler does
// nothing, installed without SA_RESTART so that the call returns EINTR
// instead of going on.
int WakeSignal() {
  static const int number = [] {
    const int n = SIGRTMIN + 4;
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    ::sigaction(n, &action, nullptr);
    return n;
  }();
  return number;
}

// While it lives, sends the wake signal to the calling thread every
// kWakeEveryMs, and keeps that signal unblocked in it. A timer that keeps
// firing cannot be missed by a wait entered just after one shot.
class WakeTimer {
 public:
  WakeTimer() {
    sigset_t wake;
    sigemptyset(&wake);
    sigaddset(&wake, WakeSignal());
    pthread_sigmask(SIG_UNBLOCK, &wake, &savedMask_);
    sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = WakeSignal();
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));  // sigev_notify_thread_id
    armed_ = ::timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
    const timespec every{0, kWakeEveryMs * 1000000};
    const itimerspec times{every, every};
    if (armed_) ::timer_settime(timer_, 0, &times, nullptr);
  }
  ~WakeTimer() {
    if (armed_) ::timer_delete(timer_);
    pthread_sigmask(SIG_SETMASK, &savedMask_, nullptr);
  }
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;

  // Whether a wait can be cut short: without a timer, locks are only tried.
  bool armed() const { return armed_; }

 private:
  timer_t timer_{};
  bool armed_ = false;
  sigset_t savedMask_{};
};

// The two bytes of the lock file: the door, then the lock itself.
constexpr off_t kDoor = 0;
constexpr off_t kLock = 1;

// Blocks until the byte at `offset` of `fd` is locked for writing, or
// `deadline` has passed: 0, or the error (EWOULDBLOCK for a wait too long).
int LockByte(int fd, off_t offset, const QDeadlineTimer& deadline, std::optional<WakeTimer>& timer) {
  struct flock byte {};
  byte.l_type = F_WRLCK;
  byte.l_whence = SEEK_SET;
  byte.l_start = offset;
  byte.l_len = 1;
  // Nobody else writing, the common case, takes no timer.
  if (::fcntl(fd, F_OFD_SETLK, &byte) == 0) return 0;
  if (errno != EAGAIN && errno != EACCES) return errno;
  if (!timer) timer.emplace();
  if (!timer->armed()) return EWOULDBLOCK;
  while (!deadline.hasExpired()) {
    // Blocked until the holder lets go; a wake-up only looks at the clock.
    if (::fcntl(fd, F_OFD_SETLKW, &byte) == 0) return 0;
    if (errno != EINTR) return errno;
  }
  return EWOULDBLOCK;
}

void UnlockByte(int fd, off_t offset) {
  struct flock byte {};
  byte.l_type = F_UNLCK;
  byte.l_whence = SEEK_SET;
  byte.l_start = offset;
  byte.l_len = 1;
  ::fcntl(fd, F_OFD_SETLK, &byte);
}

}  // namespace

IniLock::~IniLock() { release(); }

bool IniLock::acquire(const QString& lockPath, int waitMs, QString* why) {
  release();
  const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = QStringLiteral("its lock file cannot be made: ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  const QDeadlineTimer deadline(waitMs);
  std::optional<WakeTimer> timer;
  int error = LockByte(fd, kDoor, deadline, timer);
  if (error == 0) {
    error = LockByte(fd, kLock, deadline, timer);
    UnlockByte(fd, kDoor);
  }
  if (error != 0) {
    *why = error == EWOULDBLOCK ? QStringLiteral("its lock is held by another program")
                                : QStringLiteral("its lock cannot be taken: ") + QString::fromLocal8Bit(std::strerror(error));
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void IniLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // lets go of the lock; the file stays for the next writer
  fd_ = -1;
}

}  // namespace frame
