// The library refresh the DJ asks for with Refresh Songs (picPLMenu 106):
// the library manager `stackwell` rescans the media folders and answers
// through key STATUS of section REFRESH in the profile's refresh.ini.
//
//   "RUN"         the player: the library manager is idle
//   "REFRESH"     the player: the DJ asks for a refresh
//   "REFRESHING"  the player: its own start-up scan fills the Library
//   "OFF"         the player: the library manager ends
//   "DONE!"       the library manager: the Library file is rewritten
//   "ERROR"       the library manager: the refresh failed
//   "NEW"         the library manager: the Library file is rewritten (no report)
//   "SELECT"      the library manager: the add-remove list is ready
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

// The request: refused with a ticker message when the library manager is
// missing, no media paths list exists, a refresh or a search runs;
// otherwise "REFRESH" is written and the indicator shown.
void RefreshPlaylists(frmPlayer& frm);
// A library refresh runs.
bool RefreshingSongs(frmPlayer& frm);
// The wait, once a second (TimerShellWait): acts on the library manager's
// answer. Nothing while the window loads.
void TimerShellWait_Timer(frmPlayer& frm);

}  // namespace player::library
