// convert: turns the entry edition's Most Played list into the main
// edition's Most Played file, in a window of its own (see frmMain.h). It
// takes no arguments.
#include <xcb/xcb.h>

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "convert/frmMain.h"
#include "frame/ReplaceFile.h"
#include "platform/EndSignals.h"

namespace {

// Whether the X server that DISPLAY names accepts a connection. Qt aborts
// the program when it cannot reach the display it is given, so it is asked
// first.
bool XServerAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

// Whether a window can be shown: a display to connect to, or a platform of
// the user's choosing that needs none (offscreen, vnc).
bool HasDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY") && XServerAnswers();
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platform.isEmpty()) return x11 || wayland;
  if (platform.startsWith("xcb")) return x11;
  if (platform.startsWith("wayland")) return wayland;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("convert: no display to show its window on (none set in DISPLAY or WAYLAND_DISPLAY answers).\n"
               "Start it from your desktop session.\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  // A conversion killed outright leaves its temporary copy beside its file.
  // Those beside the default file go now, as the player's go at its start;
  // Go removes the others from the folder it writes into.
  frame::RemoveStaleSaveCopies(QFileInfo(convert::DefaultDestination()).absolutePath());
  convert::frmMain frm;
  // Logout and `kill` close the window as the DJ would: a conversion still
  // running then leaves no file and no temporary copy behind.
  const platform::EndSignals endSignals([&frm] { frm.close(); });
  frm.show();
  return QApplication::exec();
}
