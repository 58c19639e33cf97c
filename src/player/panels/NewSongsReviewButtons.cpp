// The New Songs review panel's buttons: Remove (130), Remove All (131),
// Keep New (132), Keep All New (133) and Remind Later (134), which only
// closes the panel.
#include "player/panels/Commands.h"
#include "player/stats/NewSongsReview.h"

namespace player::panels {

void NewSongsReviewButton(frmPlayer& frm, int Index) {
  switch (Index) {
    case 130: return stats::RemoveSelectedFromNewSongs(frm);
    case 131: return stats::RemoveAllFromNewSongs(frm);
    case 132: return stats::KeepSelectedFromNewSongs(frm);
    case 133: return stats::KeepAllFromNewSongs(frm);
    default: return stats::CloseNewSongsReview(frm);
  }
}

}  // namespace player::panels
