// The desktop ends a program at logout, and `kill` ends it, with SIGTERM or
// SIGHUP; Ctrl+C and Ctrl+\ in the terminal that started it send SIGINT and
// SIGQUIT. Left to their default the program dies on the spot; an EndSignals
// object turns them into a call on the GUI thread instead, so the program
// can end in its own orderly way.
//
// Two more signals would kill it in the middle of its work: SIGXFSZ, when a
// write passes the file-size limit, and SIGPIPE, when it writes to a pipe
// nobody reads. Both are ignored while the object lives: the write fails
// instead, and its caller reports it as any failed write.
//
// The signal handler only writes one byte into a pipe (a self-pipe: the one
// thing a handler may safely do); the pipe's read end wakes a
// QSocketNotifier in the event loop, which runs the callback there.
#pragma once
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class EndSignals : public QObject {
  Q_OBJECT
 public:
  // Catches SIGTERM, SIGHUP, SIGINT and SIGQUIT from now on and runs `onEnd`
  // for each, in the event loop of the thread that made this object; ignores
  // SIGXFSZ and SIGPIPE. One object at a time.
  explicit EndSignals(std::function<void()> onEnd);
  // Puts the previous handling back.
  ~EndSignals() override;

 private:
  void readSignals();

  std::function<void()> onEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
