#include "player/library/StartupScan.h"

#include "frame/INI.h"
#include "frame/SettingsFiles.h"

namespace player::library {

void StartupScanForFiles(frmPlayer&) {
  modINIMod::WriteINI(QStringLiteral("REFRESH"), QStringLiteral("STATUS"), QStringLiteral("REFRESHING"),
                      frame::RefreshStatusFile());
  modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SCANFORNEW"), QStringLiteral("False"),
                      frame::ProfileSettingsFile());
  modINIMod::WriteINI(QStringLiteral("REFRESH"), QStringLiteral("STATUS"), QStringLiteral("RUN"),
                      frame::RefreshStatusFile());
}

}  // namespace player::library
