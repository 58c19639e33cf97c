/*
 * Sets the profile variables for a folder named "Default" under the data folder, writes that name
 * on the loading window, lets pending events run, then reads the profile's error method from its
 * settings file. The error method is read last because it comes from a settings file found through
 * the profile variables set above it.
 */
#include "app/DefaultProfile.h"

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Events.h"
#include "platform/Folders.h"

namespace app {

void LoadDefaultProfile() {
  modVariables::sProfileRoot = platform::DataFolder();
  modVariables::sProfileFolder = QStringLiteral("Default");
  modVariables::sBasePath = modVariables::sProfileRoot + modVariables::sProfileFolder + '/';
  modVariables::sSongINIPath = modVariables::sBasePath + QStringLiteral("/config/songs/");
  frame::frmLoading::Instance().lblProfile->setCaption(QStringLiteral("@ ") + modVariables::sProfileFolder);
  modVariables::sProfileName = modVariables::sProfileFolder;
  // Runs pending events so the loading window can paint its new caption before the settings file
  // is read.
  platform::DoEvents();
  modErrorHandling::sErrorProfile =
      modINIMod::ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("ERROR_METHOD"),
                         QStringLiteral("LOGANDNOTIFY"), frame::ProfileSettingsFile());
}

}  // namespace app
