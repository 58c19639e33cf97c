// The Watch Folder page: the folders the scanner walks, the twin of the
// Media Paths page, and the song limit the scanner reads at each scan.
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "lists/FolderListFile.h"
#include "player/settings/FolderLists.h"
#include "player/settings/frmConfig.h"

namespace player::settings {
namespace {
const QString kWatchFolders = QStringLiteral("WATCH FOLDERS");
}

// The folder list loads first, under its own reporting; the limit's trap is made only after it
// returns, so the two are reported apart.
void frmConfig::LoadWatchFolders() {
  LoadFolderList(lvwWatchFolders, lists::WatchFoldersListFile(), QStringLiteral("LoadWatchFolders"));
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("LoadWatchFolders")};
  const QString settings = frame::ProfileSettingsFile();
  QString limit;
  t.step([&] { limit = modINIMod::ReadINI(kWatchFolders, QStringLiteral("LIMITCOUNT"), QStringLiteral("True"), settings); });
  // Any letter case of TRUE turns the limit on, and so does a missing value, through the read's
  // default "True".
  if (limit.toUpper() == u"TRUE") {
    t.step([&] { chkWFCount->setValue(controls::vbChecked); });
    t.step([&] { txtWFCount->setEnabled(true); });
    t.step([&] {
      txtWFCount->setText(modINIMod::ReadINI(kWatchFolders, QStringLiteral("LIMITCOUNTNUM"), QStringLiteral("200"), settings));
    });
  } else {
    // The stored number is not read: the box keeps its own.
    t.step([&] { chkWFCount->setValue(controls::vbUnchecked); });
    t.step([&] { txtWFCount->setEnabled(false); });
  }
}

// Keeps the count box editable only while the box is checked, the same rule the load applies.
void frmConfig::chkWFCount_Click() { txtWFCount->setEnabled(chkWFCount->Value() == controls::vbChecked); }

void frmConfig::SaveWatchFolders() {
  // Media Paths passes page 13 with its refusal; this page passes 14, its own category in the
  // frame's list.
  const bool written = SaveFolderList(*this, lvwWatchFolders, lists::WatchFoldersListFile(),
                                      {QStringLiteral("You need at least one watch folder!"),
                                       QStringLiteral("Need Watch Folder"), QStringLiteral("Watch Folder"), 14},
                                      QStringLiteral("SaveWatchFolders"));
  // The limit keys are written only after the list was written, so a refused empty list leaves
  // both stored limit values as they were.
  if (!written) return;
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("SaveWatchFolders")};
  const QString settings = frame::ProfileSettingsFile();
  t.step([&] {
    WriteSetting(kWatchFolders, QStringLiteral("LIMITCOUNT"),
                 chkWFCount->Value() == controls::vbChecked ? QStringLiteral("True") : QStringLiteral("False"), settings);
  });
  // The count is written as typed, even while the limit is off and the box disabled; nothing here
  // checks that it is a number.
  t.step([&] { WriteSetting(kWatchFolders, QStringLiteral("LIMITCOUNTNUM"), txtWFCount->Text(), settings); });
}

// The three buttons run the same operations as the Media Paths buttons, each on this page's list.
void frmConfig::cmdWatchAdd_Click() { AddFolder(*this, lvwWatchFolders, QStringLiteral("cmdWatchAdd_Click")); }
void frmConfig::cmdWatchDel_Click() { DeleteFolder(lvwWatchFolders, QStringLiteral("cmdWatchDel_Click")); }
void frmConfig::cmdWatchToggle_Click() { ToggleFolder(lvwWatchFolders, QStringLiteral("cmdWatchToggle_Click")); }

}  // namespace player::settings
