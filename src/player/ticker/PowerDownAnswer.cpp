/*
 * Runs the frame's power-down sequence, then in trapped steps writes the error log and stores
 * SHUTDOWNPC as False in the global settings file, and finally ends the event loop with code 0.
 */
#include "player/ticker/PowerDownAnswer.h"

#include <QCoreApplication>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {

void PowerDownAnswer(frmPlayer& frm) {
  frm.PowerDownVelmora();
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("MessageResponseYes")};
  t.step([] { modErrorHandling::WriteErrorLog(); });
  t.step([] {
    modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SHUTDOWNPC"), QStringLiteral("False"),
                        frame::GlobalSettingsFile());
  });
  QCoreApplication::exit(0);
}

}  // namespace player::ticker
