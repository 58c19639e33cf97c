// The settings files every subsystem reads and writes through the INI access.
#pragma once
#include <QString>

namespace frame {

// The global settings file. It lives in the config folder, not beside the
// program, because the program folder is read-only on a Linux install.
QString GlobalSettingsFile();
// The profile settings file: the profile folder + "config/options/settings.ini".
QString ProfileSettingsFile();
// The sound device file: the profile folder + "soundconfig.ini".
QString SoundConfigFile();
// The refresh status file shared with the companions: the profile folder + "refresh.ini".
QString RefreshStatusFile();

}  // namespace frame
