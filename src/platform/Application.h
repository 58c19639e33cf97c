// The program's QApplication. Qt offers one key event to several objects in
// turn: the window, the focused control, that control's parents while they
// ignore it, and any control a control forwards it to. The application's
// event filters see every offer. The application marks each key event for
// as long as its delivery runs, so that a filter can tell a key's first
// offer from the later ones by the event itself, whichever objects it is
// offered to and whatever else runs during its delivery.
#pragma once
#include <QApplication>

namespace platform {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// True at the first offer of a key press, a key release or the
// ShortcutOverride that announces a press during its delivery, false at
// every later offer of the same delivery. Asked outside an
// Application's delivery, every offer is a first one.
bool FirstOfferOfKey(const QEvent& event);

}  // namespace platform
