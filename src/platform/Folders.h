// Where the programs find and keep their files.
// - The program folder holds the programs and their read-only assets.
// - The config folder ($XDG_CONFIG_HOME/velmora/) holds what the programs
//   write outside a profile: global settings, the registry store, the lock.
// - The data folder ($XDG_DATA_HOME/velmora/) is the default profile root.
// Every folder returned ends in "/".
#pragma once
#include <QString>

namespace platform {

QString ProgramFolder();
QString ConfigFolder();
QString DataFolder();

// Tests point the program folder at the build tree's assets.
void setProgramFolder(const QString& folder);

}  // namespace platform
