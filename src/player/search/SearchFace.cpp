/*
 * Builds the search page's controls on the main window. It makes five slots on the first playlist
 * page, each a label with a hidden text box at the same place, and wires their events to the
 * search handlers with the slot's index. Each slot also gets a fixed-size result list. It then
 * puts a web viewer inside the help panel and adds a search line. BuildSearchFace must run before
 * any handler reaches lblSearches, txtSearchBox, lvwSearch or webSearch.
 */
#include "player/search/SearchFace.h"

#include "platform/controls/VbFont.h"
#include "platform/controls/WebBrowser.h"
#include "platform/listview/ListViewWidget.h"
#include "player/search/SearchBoxes.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

// Left and width of each slot's box; the first label is 5 twips wider.
constexpr double kSlotLeft[5] = {15, 2550, 5085, 7620, 10155};
// Slots step by 2535 twips, which is 2500 wide plus a 35 gap; the last is narrower, so it ends at
// 10155 + 2400 = 12555.
constexpr double kSlotWidth[5] = {2500, 2500, 2500, 2500, 2400};
constexpr double kSlotHeight = 390;

// The help viewer's page inside its panel, leaving a frame to drag it by.
constexpr double kViewerFrame = 135;

// `i` runs 0 to 4 and indexes both tables; each Load creates element `i` of its control array on
// the page.
void BuildSlot(frmPlayer& frm, int i) {
  controls::PictureBox& page = frm.picPlaylists(0);
  const QString idle = QStringLiteral("New Search...");
  controls::Label& label = frm.lblSearches.Load(i, &page);
  label.setCaption(idle);
  label.setFont(QStringLiteral("Trebuchet MS"), 14.25, true);
  label.setBackColor(controls::SystemColor(5));
  label.setForeColor(controls::SystemColor(8));
  // Slot 0's label spans 15 to 2520, while its box below spans 15 to 2515.
  label.Move(kSlotLeft[i], kSlotTop, kSlotWidth[i] + (i == 0 ? 5 : 0), kSlotHeight);
  label.show();
  // Every handler captures the window by reference, so the window must outlive these controls.
  label.Click = [&frm, i] { lblSearches_Click(frm, i); };

  controls::TextBox& box = frm.txtSearchBox.Load(i, &page);
  box.setText(idle);
  box.setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 14.25, true));
  box.setBackColor(controls::SystemColor(5));
  box.setForeColor(controls::SystemColor(8));
  box.Move(kSlotLeft[i], kSlotTop, kSlotWidth[i], kSlotHeight);
  // Only the label shows until the slot is used; the box is hidden here.
  box.hide();
  box.Click = [&frm, i] { txtSearchBox_Click(frm, i); };
  box.GotFocus = [&frm, i] { txtSearchBox_GotFocus(frm, i); };
  box.LostFocus = [&frm, i] { txtSearchBox_LostFocus(frm, i); };
  box.KeyDown = [&frm, i](int& KeyCode, int& Shift) { txtSearchBox_KeyDown(frm, i, KeyCode, Shift); };
  // The key-press handler gets no slot index; only the key code reaches it.
  box.KeyPress = [](int& KeyAscii) { txtSearchBox_KeyPress(KeyAscii); };

  frm.lvwSearch(i).View()->Move(0, 0, kSearchListWidth, kSearchListHeight);
}

}  // namespace

void BuildSearchFace(frmPlayer& frm) {
  // The bound 4 matches the five entries of kSlotLeft and kSlotWidth.
  for (int i = 0; i <= 4; ++i) BuildSlot(frm, i);

  frm.webSearch = new controls::WebBrowser(&frm.picPLMenu()(158));
  // Inset by the frame on every side: 9630 - 270 = 9360 wide and 5550 - 270 = 5280 high, at 135,
  // 135.
  frm.webSearch->Move(kViewerFrame, kViewerFrame, kHelpViewerWidth - 2 * kViewerFrame,
                      kHelpViewerHeight - 2 * kViewerFrame);
  frm.webSearch->GotFocus = [&frm] { webSearch_GotFocus(frm); };
  frm.webSearch->LostFocus = [&frm] { webSearch_LostFocus(frm); };
  // The search line and its Search button stand in front of the page's
  // foot.
  controls::TextBox& line = frm.txtSongInfo.Load(3, &frm.picPLMenu()(158));
  line.setText(QStringLiteral("Enter search here..."));
  line.Move(135, 5145, 7890, 240);
  // raise() lifts control 159 to the top of its siblings' stacking order.
  frm.picPLMenu()(159).raise();
}

}  // namespace player::search
