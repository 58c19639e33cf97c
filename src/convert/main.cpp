// convert: turns the entry edition's Most Played list into the main
// edition's Most Played file, in a window of its own (see frmMain.h). It
// takes no arguments.
#include <QApplication>
#include <cstdio>

#include "convert/frmMain.h"

namespace {

// Whether a window can be shown: a display to connect to, or a platform of
// the user's choosing that needs none (offscreen, vnc).
bool HasDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platform.isEmpty()) return x11 || wayland;
  if (platform.startsWith("xcb")) return x11;
  if (platform.startsWith("wayland")) return wayland;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("convert: no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
               "Start it from your desktop session.\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  convert::frmMain frm;
  frm.show();
  return QApplication::exec();
}
