/*
 * Handles clicks on the log-option and overwrite boxes: box 3 switches the save area into and out
 * of its burn-copy layout, box 4 into its list layout, and the overwrite box shows menu entry 118
 * while checked. WireLogOptionBoxes must run once the boxes exist to connect these handlers.
 */
#include "player/stats/LogOptionBoxes.h"

#include <QSignalBlocker>

#include "frame/Trap.h"
#include "player/window/frmPlayer.h"

namespace player::stats {
namespace {

// Indices into chkLogOptions, txtMP3Info and lblPlaylistInfo as the handlers below use them.
constexpr int kBurnCopy = 3, kIPodList = 4, kNameBox = 5, kCaption = 14;

// The burn-copy handling sets the iPod box and the name box itself; their
// own handlers stay out while it does (the name box's would otherwise judge
// the emptied name and take Save away again).
bool settingBoxes = false;

void BurnCopyMode(frmPlayer& frm, bool on) {
  auto& menu = frm.picPLMenu();
  menu(117).setVisible(!on);
  menu(118).setVisible(on);
  frm.txtMP3Info()(kNameBox).setVisible(!on);
  frm.chkOverwrite().hide();
  frm.chkLogOptions()(kIPodList).setVisible(!on);
  settingBoxes = true;
  // Unchecking box 4 raises its Click; settingBoxes makes chkLogOptions_Click return at once
  // instead of laying the area out again.
  frm.chkLogOptions()(kIPodList).setValue(controls::vbUnchecked);
  frm.lblPlaylistInfo()(kCaption).setCaption(on ? QStringLiteral("Click 'Save' to start copying")
                                                 : QStringLiteral("Please enter a playlist name"));
  {
    const QSignalBlocker quiet(frm.txtMP3Info()(kNameBox));
    frm.txtMP3Info()(kNameBox).setText(QString());
  }
  settingBoxes = false;
  // Entry 160 is optional; without it only the other controls change.
  if (menu.Exists(160)) menu(160).setVisible(on);
}

void IPodListMode(frmPlayer& frm, bool on) {
  // Unchecked, the layout is handed back to the name box's change handler, run as for box 5.
  if (!on) return frm.Playlists().txtMP3Info_Change(kNameBox);
  frm.picPLMenu()(118).setVisible(!frm.txtMP3Info()(kNameBox).Text().isEmpty());
  frm.chkOverwrite().hide();
  frm.txtMP3Info()(kNameBox).show();
  frm.lblPlaylistInfo()(kCaption).setCaption(QStringLiteral("Please enter a playlist name"));
}

}  // namespace

void chkLogOptions_Click(frmPlayer& frm, int Index) {
  if (settingBoxes) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("chkLogOptions_Click")};
  const bool on = frm.chkLogOptions()(Index).Value() == controls::vbChecked;
  if (Index == kBurnCopy) t.step([&] { BurnCopyMode(frm, on); });
  else if (Index == kIPodList) t.step([&] { IPodListMode(frm, on); });
  // Clears the flag again even when a step ended before BurnCopyMode reset it.
  settingBoxes = false;
}

void chkOverwrite_Click(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("chkOverwrite_Click")};
  t.step([&] { frm.picPLMenu()(118).setVisible(frm.chkOverwrite().Value() == controls::vbChecked); });
}

void WireLogOptionBoxes(frmPlayer& frm) {
  auto& boxes = frm.chkLogOptions();
  // Walks the array's bounds and skips indices with no box loaded.
  for (int i = boxes.LBound(); i <= boxes.UBound(); ++i) {
    if (!boxes.Exists(i)) continue;
    controls::CheckBox& box = boxes(i);
    box.Click = [&frm, i] { chkLogOptions_Click(frm, i); };
    box.GotFocus = [&frm] { frm.bSearchFocus = true; };
    box.LostFocus = [&frm] { frm.bSearchFocus = false; };
  }
  frm.chkOverwrite().Click = [&frm] { chkOverwrite_Click(frm); };
  frm.chkOverwrite().GotFocus = [&frm] { frm.bSearchFocus = true; };
  frm.chkOverwrite().LostFocus = [&frm] { frm.bSearchFocus = false; };
}

}  // namespace player::stats
