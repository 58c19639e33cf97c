// The library refresh the DJ asks for: the library manager rescans the media
// folders through the refresh status file. Its work comes with the library;
// until then a request does nothing and no refresh ever runs.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

// Starts a library refresh, after its own checks.
void RefreshPlaylists(frmPlayer& frm);
// A library refresh runs.
bool RefreshingSongs(frmPlayer& frm);

}  // namespace player::library
