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

// The companion start of the load: "RUN" for each, then each started.
void StartCompanions(frmPlayer& frm, frame::Trap& t);

}  // namespace player::companions
