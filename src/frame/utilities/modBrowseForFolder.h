// The folder picker the settings and the location-profile windows open.
#pragma once
#include <QString>

#include "platform/Dialogs.h"

class QWidget;

namespace modBrowseForFolder {

// The start folder of the picker now open.
extern QString sStartFolder;

// Shows the folder picker opened on `start` (a start that names no folder
// preselects nothing) with `title`; returns the chosen folder ending in "/",
// or "" when the DJ cancels. `choice` says whether a typed folder that does
// not exist yet is taken. The owner and root of the original picker have no
// meaning here and are ignored. A failure inside is shown in a message box
// and gives "".
QString BrowseForFolder(QWidget* owner, const QString& start, const QString& title, int root,
                        platform::FolderChoice choice = platform::FolderChoice::Existing);

}  // namespace modBrowseForFolder
