// Small steps of the fast tick: the pitch reset while both pitch keys of a
// deck are held, and the search box opened once after the load, on the
// first tick more than 0.5 s after the request (monotonic clock, strictly
// later). The request's flag is cleared even when its action fails.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::displays {

void PitchResetByKeyPairs(frmPlayer& frm);
void OpenSearchBoxAfterLoad(frmPlayer& frm);

}  // namespace player::displays
