// The loop page's buttons: Load To Player 1 and 2 (79, 83) and Remove (82),
// which need a selected loop; the pre-listen's play (84) and stop (81), its
// one-second steps (85, 86), skip audition (87) and its window (88 plus,
// 89 minus); Set Start (90) and Set Stop (91).
#include "player/decks/LoadLoop.h"
#include "player/panels/Commands.h"
#include "player/songinfo/LoopEditor.h"
#include "player/songinfo/LoopPreview.h"
#include "player/songinfo/LoopStore.h"
#include "player/songinfo/LoopTaking.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

void LoadToPlayer(frmPlayer& frm, int deck) {
  if (songinfo::NoLoopSelected(frm)) return;
  const songinfo::LoopEditorState& loop = frm.SongInfo().Loop;
  decks::LoadLoop(frm, deck, loop.sTempLoopFile, loop.dblTempLoopStart, loop.dblTempLoopStop);
}

}  // namespace

void LoopButton(frmPlayer& frm, int Index, const PressContext&) {
  switch (Index) {
    case 79: return LoadToPlayer(frm, 1);
    case 83: return LoadToPlayer(frm, 2);
    case 82:
      if (songinfo::NoLoopSelected(frm)) return;
      return songinfo::DeleteSongInfoLoop(frm, frm.sTempLoopID, songinfo::SelectedLoopNumber(frm));
    case 84: return songinfo::StartPlayingForSongInfoLoop(frm);
    case 81: return songinfo::StopPlayingForSongInfoLoop(frm);
    case 85: return songinfo::SongInfoLoopRewind(frm);
    case 86: return songinfo::SongInfoLoopFastForward(frm);
    case 87:
      if (frm.bPlayingTempLoop) songinfo::StartStopSkippingLoop(frm);
      return;
    case 88: return songinfo::ChangeLoopSkipWindow(frm, 1);
    case 89: return songinfo::ChangeLoopSkipWindow(frm, -1);
    case 90: return songinfo::SetStartForSongInfoLoops(frm);
    case 91: return songinfo::SetStopForSongInfoLoops(frm);
    default: return;
  }
}

}  // namespace player::panels
