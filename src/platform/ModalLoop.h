// Showing a window modally: centred on the screen, blocking every other
// window of the program, with the caller waiting until the window's unload
// calls End.
#pragma once
#include <QPointer>

class QEventLoop;
class QWidget;

namespace platform {

class ModalLoop {
 public:
  // Shows `window` and returns once End has been called.
  void Run(QWidget& window);
  // Ends a running Run; does nothing when none runs.
  void End();

 private:
  QPointer<QEventLoop> loop_;
};

}  // namespace platform
