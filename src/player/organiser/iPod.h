// The attached iPod's songs in the iPod list. Its own issue brings the
// reading of the iPod's song database; until then a refresh finds nothing
// to read and leaves the list as it is.
#pragma once
#include <QString>

namespace iPod {

// The mount folder of the iPod the last load of the iPod list found; empty
// before the first load and after a load that found none. Songs whose path
// begins with it lie on the iPod.
extern QString sIPodDrive;

// Whether `path` lies on the iPod: the mount folder itself or anything
// under it. Nothing does while no iPod has been found.
bool OnTheIPod(const QString& path);

}  // namespace iPod

namespace player {
class frmPlayer;
}

namespace player::organiser {

void AddiPodRefresh(frmPlayer& frm);

}  // namespace player::organiser
