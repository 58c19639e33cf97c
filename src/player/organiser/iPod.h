// The attached iPod's songs in the iPod list. Its own issue brings the
// reading of the iPod's song database; until then a refresh finds nothing
// to read and leaves the list as it is.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace iPod {

// Where the last read of the iPod list found the iPod (its mount folder);
// empty before the first read and while none was found.
extern QString sIPodDrive;

}  // namespace iPod

namespace player::organiser {

void AddiPodRefresh(frmPlayer& frm);

}  // namespace player::organiser
