// The two folder list pages, Media Paths and Watch Folder, are twins: the
// same list of folders with their scan flags, the same three buttons, the
// same file format. These are their shared operations, each on the page's
// own list view and file; the page's procedure names go to the error
// reporter.
#pragma once
#include <QString>

namespace controls {
class ListView;
}

namespace player::settings {

class frmConfig;

// The columns "Num", "File Path" and "Scan" of a page's list.
void AddFolderColumns(controls::ListView& list);

// Fills the list from the file, an empty flag taken as "Yes", then sizes the
// columns. A missing file gives an empty list.
void LoadFolderList(controls::ListView& list, const QString& file, const QString& procedure);

// Appends the folder the DJ picks, flagged "Yes". The picker opens where the
// last one of the window was left; a path that cannot stand in a folder list
// (a double quote or a line break) is refused with a message.
void AddFolder(frmConfig& cfg, controls::ListView& list, const QString& procedure);

// Remove the selected row and renumber; flip its flag ("Yes" becomes "No",
// anything else "Yes"). Without a selected row they do nothing.
void DeleteFolder(controls::ListView& list, const QString& procedure);
void ToggleFolder(controls::ListView& list, const QString& procedure);

// The page's refusal when it has no row to save.
struct EmptyListRefusal {
  QString message, title, category;
  int page;
};

// Writes the list to the file, or, for an empty list, shows the refusal,
// brings the page forward, sets bCancelSave and writes nothing. True when
// the list was written.
bool SaveFolderList(frmConfig& cfg, controls::ListView& list, const QString& file, const EmptyListRefusal& refusal,
                    const QString& procedure);

}  // namespace player::settings
