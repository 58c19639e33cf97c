/*
 * Answers whether the display is lost and runs the program's own end for it at most once per
 * reset. The end, a test's check and the ran-once flag are shared across the file, and
 * ResetProgramState clears all three. With no check set, the application's X11 connection, if it
 * has one, is asked for an error.
 */
#include "platform/LostDisplay.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "platform/ProgramState.h"

namespace platform {
namespace {

std::function<void()> end;
std::function<bool()> check;
bool ended = false;

const bool registered = OnResetProgramState([] {
  end = nullptr;
  check = nullptr;
  ended = false;
});

bool XConnectionBroken() {
  // The companions run without a window system: no application of that kind.
  const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

}  // namespace

bool DisplayLost() { return check ? check() : XConnectionBroken(); }

void setLostDisplayEnd(std::function<void()> newEnd) { end = std::move(newEnd); }

bool EndForLostDisplay() {
  if (!end) return false;
  if (!ended) {
    ended = true;
    end();
  }
  // True also after the end has run, so later callers still do not pump.
  return true;
}

void setDisplayLostCheck(std::function<bool()> newCheck) { check = std::move(newCheck); }

}  // namespace platform
