// The two companion programs that run beside the player: the watch-folder
// scanner `trawlex-svc` and the library manager `stackwell`. Each is told
// to run through its entry of the refresh status file and started hidden,
// from the program folder, without arguments.
#pragma once
#include <QString>
#include <functional>

#include "frame/Trap.h"

namespace player {
class frmPlayer;
}

namespace player::companions {

// What starts a program: its fixed path; true when it started. Tests put
// their own in place; an empty function restores the hidden start.
using Starter = std::function<bool(const QString& program)>;
void setStarter(Starter starter);

// The companion start of the load: the player's profile named to them as
// theirs and the player's lock of it taken (they end when it is let go),
// then "RUN" for each and each started.
void StartCompanions(frmPlayer& frm, frame::Trap& t);

}  // namespace player::companions
