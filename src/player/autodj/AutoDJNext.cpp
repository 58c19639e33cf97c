#include "player/autodj/AutoDJNext.h"

namespace modVariables {

bool bAutoDJNextPending = false;
double sngAutoDJNextTime = 0;
qint16 iAutoDJNextPlayer = 0;

}  // namespace modVariables

namespace player::autodj {

void GetNewSongForAutoDJ(frmPlayer&) {}

}  // namespace player::autodj
