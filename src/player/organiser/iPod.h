// The attached iPod's songs in the iPod list. Its own issue brings the
// reading of the iPod's song database; until then a refresh finds nothing
// to read and leaves the list as it is.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::organiser {

void AddiPodRefresh(frmPlayer& frm);

}  // namespace player::organiser
