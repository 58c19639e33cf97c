// The Media Paths page: the folders whose songs make up the Library.
#include "lists/FolderListFile.h"
#include "player/settings/FolderLists.h"
#include "player/settings/frmConfig.h"

namespace player::settings {

// Fills the Media Paths list from its folder list file; the procedure name is what errors are
// reported under.
void frmConfig::LoadMediaList() { LoadFolderList(lvwMediaPaths, lists::MediaPathsListFile(), QStringLiteral("LoadMediaList")); }

void frmConfig::SaveMediaList() {
  // An empty list is refused with these texts, and the Media Paths category with its page 13 is
  // brought forward. The result is not used because nothing follows the write on this page.
  SaveFolderList(*this, lvwMediaPaths, lists::MediaPathsListFile(),
                 {QStringLiteral("You need at least one media path!"), QStringLiteral("Need Media Path"),
                  QStringLiteral("Media Paths"), 13},
                 QStringLiteral("SaveMediaList"));
}

void frmConfig::cmdMLAdd_Click() { AddFolder(*this, lvwMediaPaths, QStringLiteral("cmdMLAdd_Click")); }
void frmConfig::cmdMLDelete_Click() { DeleteFolder(lvwMediaPaths, QStringLiteral("cmdMLDelete_Click")); }
void frmConfig::cmdMLToggle_Click() { ToggleFolder(lvwMediaPaths, QStringLiteral("cmdMLToggle_Click")); }

}  // namespace player::settings
