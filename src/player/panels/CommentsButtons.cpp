// The comments page's buttons: Save (48), Cancel (49) and the critical
// toggle (51), whose state is the picture it shows.
#include "player/panels/ButtonStates.h"
#include "player/panels/Commands.h"
#include "player/songinfo/SongComments.h"
#include "player/songinfo/SongInfoWindows.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

constexpr int kPage = 47, kConnector = 21, kCritical = 51;

}  // namespace

void CommentsButton(frmPlayer& frm, int Index, const PressContext&) {
  switch (Index) {
    case 48:
      songinfo::SaveSongInfoComments(frm);
      frm.picPLMenu()(kPage).hide();
      frm.picPLMenu()(kConnector).hide();
      songinfo::CloseAllSongInfoSubWindows(frm);
      return frm.CloseAllPLWindows();
    case 49:
      frm.picPLMenu()(kPage).hide();
      frm.picPLMenu()(kConnector).hide();
      return;
    case kCritical:
      return ShowButtonValue(frm, kCritical, ButtonValue(frm, kCritical) == kValueA ? kValueB : kValueA);
    default:
      return;
  }
}

}  // namespace player::panels
