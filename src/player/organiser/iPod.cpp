#include "player/organiser/iPod.h"

#include "platform/ProgramState.h"

namespace iPod {

QString sIPodDrive;

namespace {
const bool registered = platform::OnResetProgramState([] { sIPodDrive.clear(); });
}  // namespace

}  // namespace iPod

namespace player::organiser {

void AddiPodRefresh(frmPlayer&) {}

}  // namespace player::organiser
