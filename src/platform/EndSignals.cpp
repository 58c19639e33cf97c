/*
 * Installs handlers that turn the end signals into bytes on a non-blocking self-pipe, and ignores
 * the two write-failure signals. The pipe's read end drives a QSocketNotifier, whose activation
 * drains the pipe and calls the callback. The destructor restores the saved handling in the order
 * the constructor saved it.
 */
#include "platform/EndSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace platform {
namespace {

int pipeEnds[2] = {-1, -1};
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kIgnored[] = {SIGXFSZ, SIGPIPE};
constexpr int kCount = std::size(kEndSignals) + std::size(kIgnored);
// The handling each signal had before, in the order of the two lists.
struct sigaction previous[kCount];

void OnSignal(int) {
  // The write may change errno, which the interrupted code could be reading.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up: this one may be dropped.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  // Without a pipe no handling changes, and the destructor, finding no notifier, undoes nothing.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &EndSignals::readSignals);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  int i = 0;
  for (int number : kEndSignals) sigaction(number, &action, &previous[i++]);
  for (int number : kIgnored) sigaction(number, &ignore, &previous[i++]);
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  int i = 0;
  for (int number : kEndSignals) sigaction(number, &previous[i++], nullptr);
  for (int number : kIgnored) sigaction(number, &previous[i++], nullptr);
  notifier_.reset();
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void EndSignals::readSignals() {
  char bytes[64];
  bool signalled = false;
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) signalled = true;
  if (signalled && onEnd_) onEnd_();
}

}  // namespace platform
