#include "player/search/SearchBoxes.h"

#include "frame/Trap.h"
#include "player/search/SearchSongs.h"
#include "player/views/InfoPanel.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

frame::Trap Trapped(const char* procedure) {
  return frame::Trap{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
}

}  // namespace

bool FocusSearchBox(frmPlayer& frm, int Index) {
  controls::TextBox& box = frm.txtSearchBox(Index);
  if (!box.isVisible()) return false;
  box.setFocus(Qt::OtherFocusReason);
  box.selectAll();
  return true;
}

void lblSearches_Click(frmPlayer& frm, int Index) {
  frame::Trap t = Trapped("lblSearches_Click");
  for (int i = 0; i <= 4; ++i) t.step([&] { frm.lvwSearch(i).setVisible(i == Index); });
  for (int i = 0; i <= 4; ++i) {
    if (i == Index) continue;
    t.step([&] { frm.txtSearchBox(i).hide(); });
    t.step([&] { frm.txtSearchBox(i).setForeColor(controls::vbBlack); });
    t.step([&] { frm.lblSearches(i).show(); });
    t.step([&] { frm.lblSearches(i).setForeColor(controls::vbBlack); });
  }
  t.step([&] { frm.txtSearchBox(Index).show(); });
  t.step([&] { frm.txtSearchBox(Index).setForeColor(controls::vbBlue); });
  t.step([&] { frm.lblSearches(Index).setForeColor(controls::vbBlue); });
  t.step([&] { frm.lblSearches(Index).hide(); });
  if (frm.bStartup) return;
  // Callers mark the focus before they open a box; a box that cannot take
  // it (its page is not shown) would never lose it to clear the mark, and
  // the focus poll and the key filter would stand aside for good.
  t.step([&] { frm.bSearchFocus = FocusSearchBox(frm, Index); });
}

void txtSearchBox_Click(frmPlayer& frm, int Index) {
  frame::Trap t = Trapped("txtSearchBox_Click");
  t.step([&] { frm.txtSearchBox(Index).selectAll(); });
}

void txtSearchBox_GotFocus(frmPlayer& frm, int Index) {
  frame::Trap t = Trapped("txtSearchBox_GotFocus");
  t.step([&] {
    frm.bSearchFocus = true;
    modVariables::bTextFocus = true;
  });
  t.step([&] { frm.txtSearchBox(Index).selectAll(); });
  t.step([&] { views::SetCountLine(frm, frm.lvwSearch(Index).ListItems.Count()); });
  t.step([&] { views::PlaylistInfoIdleReset(frm); });
}

void txtSearchBox_LostFocus(frmPlayer& frm, int) {
  frame::Trap t = Trapped("txtSearchBox_LostFocus");
  t.step([&] {
    frm.bSearchFocus = false;
    modVariables::bTextFocus = false;
  });
}

void txtSearchBox_KeyDown(frmPlayer& frm, int Index, int& KeyCode, int&) {
  frame::Trap t = Trapped("txtSearchBox_KeyDown");
  if (KeyCode == 13) {
    KeyCode = 0;
    frm.bSearching = true;
    SearchSongs(frm, Index);
    frm.bSearching = false;
  }
  if (KeyCode >= 37 && KeyCode <= 40) t.step([&] { frm.lvwSearch(Index).SetFocus(); });
}

void txtSearchBox_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) KeyAscii = 0;
}

void MarkActiveSearchBox(frmPlayer& frm, int Index) {
  for (int i = 0; i <= 4; ++i) {
    const long ink = i == Index ? controls::vbBlue : controls::vbBlack;
    frm.lblSearches(i).setForeColor(ink);
    frm.txtSearchBox(i).setForeColor(ink);
    frm.lblSearches(i).show();
  }
}

void webSearch_GotFocus(frmPlayer& frm) { frm.bSearchFocus = true; }

// Leaving the help page lets the mark go, as every other text field does:
// kept set, it would hold off the focus poll and the watch-folder hand-over
// until some other field happened to clear it.
void webSearch_LostFocus(frmPlayer& frm) { frm.bSearchFocus = false; }

}  // namespace player::search
