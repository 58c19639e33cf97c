// Loading every page, and "Save Settings": the checks that refuse the whole
// save, the page savers in their fixed order, and the close with its
// confirmation in the ticker.
#include <QScopedValueRollback>

#include "frame/Messages.h"
#include "frame/PathNames.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "player/settings/frmConfig.h"
#include "player/window/VbNumbers.h"

namespace player::settings {
namespace {

constexpr int kFilePath = 1;

// Whether some watch-folder row is the folder `path` or holds it (whole
// paths, letter case ignored): the first such row decides. A watch folder
// inside `path` is no match. Compared as plain text, a watch folder
// "/music/Mix" would hold the media folder "/music/Mixes/" and the save
// would be refused over two folders that share nothing but a name's start.
bool AnyWatchFolderHolds(controls::ListView& watch, const QString& path) {
  for (int row = 1; row <= watch.ListItems.Count(); ++row)
    if (frame::IsSameOrInside(path, watch.ListItems(row).SubItems(kFilePath))) return true;
  return false;
}

void CannotSave(const QString& message) {
  platform::dialogs().MsgBox(message, platform::vbOKOnly + platform::vbCritical, QStringLiteral("Cannot Save"));
}

}  // namespace

void frmConfig::LoadCurrentSettings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("LoadCurrentSettings")};
  t.step([&] { LoadPlayerOptions(); });
  t.step([&] { LoadMediaList(); });
  t.step([&] { LoadWatchFolders(); });
  t.step([&] { LoadSongSettings(); });
  t.step([&] { LoadPlaylistSettings(); });
}

void frmConfig::cmdSave_Click() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("cmdSave_Click")};
  t.step([&] { SaveSettings(); });
  RedrawMainWindow();
}

void frmConfig::SaveSettings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("SaveSettings")};
  // The folder pages let events run while they save: a second press of the
  // button meanwhile is ignored.
  if (bSaving_) return;
  const QScopedValueRollback saving(bSaving_, true);
  bool refused = false;
  t.step([&] {
    if (!AnyWatchFolderHolds(lvwWatchFolders, txtSongSettingsAutoPath->Text())) return;
    refused = true;
    CannotSave(QStringLiteral("You cannot have Watch Folder Paths the same as the Auto Move Path!"));
  });
  if (refused || t.left()) return;
  t.step([&] {
    for (int row = 1; row <= lvwMediaPaths.ListItems.Count() && !refused; ++row)
      refused = AnyWatchFolderHolds(lvwWatchFolders, lvwMediaPaths.ListItems(row).SubItems(kFilePath));
    if (refused) CannotSave(QStringLiteral("You cannot have Watch Folder Paths the same as Media Paths!"));
  });
  if (refused || t.left()) return;
  t.step([&] {
    if (!IsNumeric(txtWFCount->Text())) chkWFCount->setValue(controls::vbUnchecked);
  });
  t.step([&] { ActuallySaveSettings(); });
  // A page refused, or a value did not reach its file: the window stays
  // open and nothing says the settings were saved.
  if (bCancelSave || bSaveFailed) {
    bCancelSave = false;
    bSaveFailed = false;
    return;
  }
  t.step([&] { bAllowUnload = true; });
  t.step([&] { Unload(); });
  t.step([] {
    frame::AddNewMessage(QStringLiteral("Configuration Settings Saved!\r\nIt may take a few moments for changes to show."),
                         QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
  });
}

void frmConfig::ActuallySaveSettings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("ActuallySaveSettings")};
  t.step([&] { SavePlayerOptions(); });
  t.step([&] { SaveMediaList(); });
  t.step([&] { SaveWatchFolders(); });
  t.step([&] { SaveSongSetttings(); });
  t.step([&] { SavePlaylistSetttings(); });
}

}  // namespace player::settings
