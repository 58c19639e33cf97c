// The location-profile window's profile root, its two folder pickers, Quit
// and Cancel, and What is This?.
#include <QDir>
#include <QFileInfo>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/startup/StartupVariables.h"
#include "frame/utilities/modBrowseForFolder.h"
#include "platform/Dialogs.h"
#include "platform/VbError.h"
#include "player/profiles/frmLocationProfile.h"

using platform::dialogs;

namespace {
const QString kObject = QStringLiteral("frmLocationProfile");
}  // namespace

void frmLocationProfile::picChangeLoc_Click() {
  frame::Trap t{kObject, QStringLiteral("picChangeLoc_Click")};
  // A typed folder that does not exist yet comes back, for the question below.
  QString path = modBrowseForFolder::BrowseForFolder(this, QStringLiteral("My Computer"), QStringLiteral("Select Folder."), 0,
                                                     platform::FolderChoice::ExistingOrNew);
  // A cancelled picker changes nothing.
  if (path.isEmpty()) return;
  // A trailing '/' is added first, so the file system's root shows as size 1. For example, "/"
  // becomes "/Location Profiles".
  if (!path.endsWith('/')) path += '/';
  // The file system's root gets a folder of its own for the profiles.
  if (path.size() <= 1) path += QStringLiteral("Location Profiles");
  std::optional<QString> candidate;
  // A path that does not exist is created only if the user agrees. mkpath makes any missing
  // parents too.
  if (!QFileInfo::exists(path)) {
    const int answer = dialogs().MsgBox(QStringLiteral("Would you like to create the directory:\n\n") + path,
                                        platform::vbYesNo, QStringLiteral("Create Directory"));
    if (answer == platform::vbYes) {
      t.step([&] {
        if (!QDir().mkpath(path)) throw platform::VbError(75, QStringLiteral("Path/File access error: ") + path);
      });
      candidate = path.endsWith('/') ? path : path + '/';
    } else if (bRootMissing) {
      dialogs().MsgBox(QStringLiteral("You NEED to set a 'Location Profile Root'!"), platform::vbCritical,
                       QStringLiteral("Critical"));
    }
  } else {
    candidate = path;
  }
  // Returns when the user declined, when t.left() reports true after the mkpath step, or when the
  // candidate is no folder.
  if (!candidate || t.left() || !QFileInfo(*candidate).isDir()) return;
  modVariables::sProfileRoot = *candidate;
  bRootMissing = false;
  dialogs().MsgBox(QStringLiteral("'Location Profile Root' is now set!"), platform::vbInformation,
                   QStringLiteral("Changed"));
  // An existing path taken as it is, such as "/Location Profiles", gets its '/' here before it is
  // stored.
  if (!modVariables::sProfileRoot.endsWith('/')) modVariables::sProfileRoot += '/';
  t.step([&] {
    modINIMod::WriteINI(QStringLiteral("PROFILE"), QStringLiteral("LOCATIONPROFILEROOT"), modVariables::sProfileRoot,
                        frame::GlobalSettingsFile());
  });
  // The list is emptied and read again from the new root's profile list.
  lstvwProfiles.ListItems.Clear();
  LoadProfileList();
  showListControls(true);
}

// Only existing folders can be picked, starting from the home folder. Cancelling leaves the box as
// it was, and a chosen path always ends in '/'.
void frmLocationProfile::FillPathFromDialog(controls::TextBox& box, const QString& title, const QString& instruction) {
  QString chosen = dialogs().BrowseForFolder(title, QDir::homePath(), platform::FolderChoice::Existing, instruction);
  if (chosen.isEmpty()) return;
  if (!chosen.endsWith('/')) chosen += '/';
  box.setText(chosen);
}

void frmLocationProfile::lblBrowseForWatch_Click() {
  FillPathFromDialog(txtWatchFolder, QStringLiteral("Select Watch Folder"),
                     QStringLiteral("This folder will be scanned frequently for new files."));
}

void frmLocationProfile::lblBrowseForMedia_Click() {
  FillPathFromDialog(txtMediaPath, QStringLiteral("Select Media Path"),
                     QStringLiteral("This folder will be the location that your files are."));
}

void frmLocationProfile::picCancel_Click() {
  frame::Trap t{kObject, QStringLiteral("picCancel_Click")};
  // Look 17 is Cancel. In its other look, 15 (Quit), the click ends the program with code 0.
  if (!hasLook(picCancel, 17)) dialogs().EndProgram(0);
  setLook(picLoad, 11);
  setLook(picCancel, 15);
  // Closing the create panel restores Load Profile (11) and Quit (15) and shows the list again.
  showListControls(true);
  picCreateNew.hide();
}

void frmLocationProfile::picWhat_Click() {
  frame::Trap t{kObject, QStringLiteral("picWhat_Click")};
  // Toggles between look 5 (What is This?) with the list shown and look 7 (Ok) with the list
  // hidden. Any other look does nothing.
  if (hasLook(picWhat, 5)) {
    showListControls(false);
    picWhat.show();
    setLook(picWhat, 7);
  } else if (hasLook(picWhat, 7)) {
    showListControls(true);
    setLook(picWhat, 5);
  }
}
