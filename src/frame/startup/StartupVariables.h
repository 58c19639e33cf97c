// Program-wide variables that the start-up sequence fills for the rest of the run.
#pragma once
#include <QString>

namespace modVariables {

extern bool bAutoManageNewSongs;
extern QString sProfileFolder;
extern QString sProfileName;
extern QString sProfileRoot;
// The profile folder + "config/songs/".
extern QString sSongINIPath;
extern QString sPlaylistVersion;
// The list files still use the old format and are converted once at load.
extern bool bConvertPlaylists;
// The player is the system shell (never, on this platform).
extern bool bBootShell;
// The organiser's move path, without a trailing "/", or "C:\CONFIGURE THIS".
extern QString sOrganizePath;

}  // namespace modVariables

namespace modErrorHandling {
extern QString sSessionDate;
}
