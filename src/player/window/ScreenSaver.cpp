#include "player/window/ScreenSaver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusMessage>

#include "platform/ProgramState.h"

namespace player {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

bool enabled = true;
std::function<bool(bool)> toggle = DesktopScreenSaverSwitch;
// The desktop's cookie for the inhibit we hold, if any. The desktop
// drops an inhibit when our connection closes, so a player that ends
// without power-down leaves no screen saver switched off.
bool held = false;
uint cookie = 0;

const bool registered = platform::OnResetProgramState([] {
  enabled = true;
  toggle = DesktopScreenSaverSwitch;
  held = false;
});

}  // namespace

bool DesktopScreenSaverSwitch(bool on) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kService)) return false;
  if (on) {
    if (!held) return true;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"))
                              << cookie;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ErrorMessage) return false;
    held = false;
    return true;
  }
  if (held) return true;  // already held: one inhibit per run
  const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"))
                            << QCoreApplication::applicationName() << QStringLiteral("DJ mixing");
  const QDBusReply<uint> reply = bus.call(call, QDBus::Block, 2000);
  if (!reply.isValid()) return false;
  cookie = reply.value();
  held = true;
  return true;
}

bool EnableScreenSaver(bool on) {
  enabled = on;
  return toggle ? toggle(on) : true;
}

bool ScreenSaverEnabled() { return enabled; }

void setScreenSaverSwitch(std::function<bool(bool)> newToggle) { toggle = std::move(newToggle); }

}  // namespace player
