// Yes (102), No (103) and OK (104) of the question box, and the More menu's
// Refresh Songs (106) and Manage Watch List (107).
#include "player/library/LibraryRefresh.h"
#include "player/organiser/MoveSongs.h"
#include "player/panels/Commands.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void YesNoAnswer(frmPlayer& frm, int Index) {
  if (Index == 102)
    ticker::MessageResponseYes(frm);
  else
    ticker::MessageResponseNo(frm);
}

void RefreshSongsEntry(frmPlayer& frm) {
  if (library::RefreshingSongs(frm)) return;
  library::RefreshPlaylists(frm);
  frm.CloseAllPLWindows();
}

// The move-songs panel that ManagePlaylists shows is one of the pop-ups that
// CloseAllPLWindows hides: the close must come first.
void ManageWatchListEntry(frmPlayer& frm) {
  frm.CloseAllPLWindows();
  organiser::ManagePlaylists(frm);
}

}  // namespace player::panels
