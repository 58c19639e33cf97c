// Program-wide variables the list procedures read. The list-file version
// (`sPlaylistVersion`, `bConvertPlaylists`) comes from the start-up sequence,
// frame/startup/StartupVariables.h.
#pragma once

namespace modVariables {

// The Mix-Up limit: the most rows a list may have to be mixed up
// (PLAYLIST SETTINGS/MIX-UP-MAX of the global settings, default 1000). The
// main window's load and the settings dialog set it.
extern int lngMixUpMax;

}  // namespace modVariables
