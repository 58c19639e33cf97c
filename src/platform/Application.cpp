#include "platform/Application.h"

#include <QScopeGuard>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Delivery {
  const QEvent* event;
  bool offered;
};

// The key events being delivered, innermost last: a key's delivery may let
// other events run (a pump inside an action), and so the next key's.
std::vector<Delivery> deliveries;

Delivery* Find(const QEvent* event) {
  const auto it = std::find_if(deliveries.rbegin(), deliveries.rend(), [&](const Delivery& d) { return d.event == event; });
  return it == deliveries.rend() ? nullptr : &*it;
}

bool IsKey(const QEvent& event) {
  const QEvent::Type type = event.type();
  return type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  // Every later offer of the event happens inside this first call.
  if (!IsKey(*event) || Find(event)) return QApplication::notify(receiver, event);
  deliveries.push_back({event, false});
  const auto delivered = qScopeGuard([] { deliveries.pop_back(); });
  return QApplication::notify(receiver, event);
}

bool FirstOfferOfKey(const QEvent& event) {
  Delivery* delivery = Find(&event);
  if (!delivery) return true;
  const bool first = !delivery->offered;
  delivery->offered = true;
  return first;
}

}  // namespace platform
