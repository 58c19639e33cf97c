/*
 * Builds each settings file's path at call time: the global one under the config folder, the
 * others appended, without a separator, to modVariables::sBasePath as it stands then.
 */
#include "frame/SettingsFiles.h"

#include "frame/modVariables.h"
#include "platform/Folders.h"

namespace frame {

QString GlobalSettingsFile() { return platform::ConfigFolder() + QStringLiteral("globalsettings.ini"); }
QString ProfileSettingsFile() { return modVariables::sBasePath + QStringLiteral("config/options/settings.ini"); }
QString SoundConfigFile() { return modVariables::sBasePath + QStringLiteral("soundconfig.ini"); }
QString RefreshStatusFile() { return modVariables::sBasePath + QStringLiteral("refresh.ini"); }

}  // namespace frame
