/*
 * Shared helpers for the settings window's two folder pages, media paths and watch folders. Each
 * folder is kept as a row with a number, its path and a Yes/No scan flag. Rows are read from a
 * folder-list file, added through a folder picker, and deleted or toggled on the selected row.
 * They are then written back through frmConfig::WriteFolders. Every helper runs its steps in a
 * Trap named after the caller's procedure, and the load and save loops let events run on each row.
 */
#include "player/settings/FolderLists.h"

#include <QDir>
#include <QFileInfo>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/utilities/modAutoSizeListView.h"
#include "frame/utilities/modBrowseForFolder.h"
#include "lists/FolderListFile.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "player/settings/frmConfig.h"

namespace player::settings {
namespace {

// These are SubItems indices; index 0 is the row's own text, its number.
constexpr int kFilePath = 1, kScan = 2;

void AppendRow(controls::ListView& list, const QString& path, const QString& flag) {
  // A new row is numbered count + 1; the numbers stay 1 to n because DeleteFolder renumbers after
  // each removal.
  controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
  row.setSubItems(kFilePath, path);
  row.setSubItems(kScan, flag);
}

}  // namespace

void AddFolderColumns(controls::ListView& list) {
  list.ColumnHeaders.Add(QStringLiteral("Num"), 600);
  list.ColumnHeaders.Add(QStringLiteral("File Path"), 8000);
  list.ColumnHeaders.Add(QStringLiteral("Scan"), 1000);
}

void LoadFolderList(controls::ListView& list, const QString& file, const QString& procedure) {
  frame::Trap t{QStringLiteral("frmConfig"), procedure};
  if (QFileInfo::exists(file)) {
    lists::FolderList read;
    if (!t.step([&] { read = lists::ReadFolderList(file); })) return;
    for (const lists::FolderRecord& record : read.records) {
      t.step([] { platform::DoEventsEachFrame(); });
      // Leaving here keeps the rows added so far and skips the column sizing.
      if (t.left()) return;
      // A record with no flag is listed as scanned ("Yes").
      AppendRow(list, record.Path, record.Flag.isEmpty() ? QStringLiteral("Yes") : record.Flag);
    }
  }
  // Sizing runs even when the file is missing, on whatever the list already holds.
  t.step([&] { modAutoSizeListView::AutoSizeAllColumns(list); });
  t.step([&] { modAutoSizeListView::AutoSizeLastColumn(list); });
}

void AddFolder(frmConfig& cfg, controls::ListView& list, const QString& procedure) {
  frame::Trap t{QStringLiteral("frmConfig"), procedure};
  const QString settings = frame::ProfileSettingsFile();
  QString start, chosen;
  t.step([&] {
    start = modINIMod::ReadINI(QStringLiteral("BROWSEPATHS"), QStringLiteral("LASTBROWSETO"), QDir::homePath() + '/',
                               settings);
  });
  t.step([&] {
    chosen = modBrowseForFolder::BrowseForFolder(&cfg, start, QStringLiteral("Select Folder.  Folders are recursive"), 0);
  });
  // Written after a cancel too: the next picker then opens on no folder.
  t.step([&] { modINIMod::WriteINI(QStringLiteral("BROWSEPATHS"), QStringLiteral("LASTBROWSETO"), chosen, settings); });
  // A cancelled picker gives an empty path, and nothing is added.
  if (t.left() || chosen.isEmpty()) return;
  if (!lists::FitsFolderList(chosen)) {
    platform::dialogs().MsgBox(QStringLiteral("A folder whose path holds a double quote or a line break cannot be listed:\n") + chosen,
                               platform::vbOKOnly + platform::vbCritical, QStringLiteral("Invalid Directory"));
    return;
  }
  t.step([&] { AppendRow(list, chosen, QStringLiteral("Yes")); });
}

void DeleteFolder(controls::ListView& list, const QString& procedure) {
  frame::Trap t{QStringLiteral("frmConfig"), procedure};
  const std::optional<controls::ListItem> selected = list.SelectedItem();
  // Nothing happens unless the list has rows and one of them is selected.
  if (list.ListItems.Count() == 0 || !selected) return;
  t.step([&] { list.ListItems.Remove(selected->Index()); });
  for (int row = 1; row <= list.ListItems.Count(); ++row)
    t.step([&] { list.ListItems(row).setText(QString::number(row)); });
}

void ToggleFolder(controls::ListView& list, const QString& procedure) {
  frame::Trap t{QStringLiteral("frmConfig"), procedure};
  const std::optional<controls::ListItem> selected = list.SelectedItem();
  if (list.ListItems.Count() == 0 || !selected) return;
  t.step([&] {
    controls::ListItem row = list.ListItems(selected->Index());
    // Any flag other than exactly "Yes", such as "no" read from a file, becomes "Yes".
    row.setSubItems(kScan, row.SubItems(kScan) == u"Yes" ? QStringLiteral("No") : QStringLiteral("Yes"));
  });
}

bool SaveFolderList(frmConfig& cfg, controls::ListView& list, const QString& file, const EmptyListRefusal& refusal,
                    const QString& procedure) {
  frame::Trap t{QStringLiteral("frmConfig"), procedure};
  if (list.ListItems.Count() == 0) {
    t.step([&] {
      platform::dialogs().MsgBox(refusal.message, platform::vbOKOnly + platform::vbCritical, refusal.title);
    });
    t.step([&] { cfg.BringPageForward(refusal.category, refusal.page); });
    // SaveSettings sees bCancelSave, keeps the window open and clears the flag.
    cfg.bCancelSave = true;
    return false;
  }
  std::vector<lists::FolderRecord> records;
  records.reserve(list.ListItems.Count());
  for (int row = 1; row <= list.ListItems.Count(); ++row) {
    t.step([] { platform::DoEventsEachFrame(); });
    // Events may have emptied the list meanwhile (rule of re-entry).
    if (row > list.ListItems.Count()) break;
    const controls::ListItem item = list.ListItems(row);
    // The records may be fewer than the rows counted before the loop if events removed rows.
    records.push_back({item.SubItems(kFilePath), item.SubItems(kScan)});
  }
  // The result is whether the write step completed without the Trap catching a failure.
  return t.step([&] { cfg.WriteFolders(file, records); });
}

}  // namespace player::settings
