/*
 * Shows the settings window modally and tracks it with a guarded pointer, which clears once the
 * window is destroyed on return.
 */
#include "player/settings/ConfigDialog.h"

#include <QPointer>

#include "player/settings/frmConfig.h"

namespace player::settings {
namespace {
QPointer<frmConfig> open;
}

void ShowConfigModal(frmPlayer& frm) {
  frmConfig window(frm);
  open = &window;
  window.Form_Load();
  window.exec();
}

frmConfig* OpenConfigWindow() { return open.data(); }

}  // namespace player::settings
