// The start-up scan of the media folders, as the load calls it when a new
// profile asks for one (PROG SETTINGS/SCANFORNEW "True"). The library's own
// issue brings the scan of the folders and their tags into the Library; this
// form keeps the handshake: "REFRESHING" in REFRESH/STATUS while it runs,
// SCANFORNEW "False" so the next start does not scan, and "RUN" again.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

void StartupScanForFiles(frmPlayer& frm);

}  // namespace player::library
