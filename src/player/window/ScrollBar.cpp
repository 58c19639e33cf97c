// The list scroll bar of the window's own drawing, shared by all lists: its
// track runs from 0 at the top to 1000 at the bottom. Pressing or dragging
// on it selects the row at the same height in the list shown.
#include <algorithm>
#include <cmath>

#include "frame/Trap.h"
#include "player/window/Knobs.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

// Rounding with halves away from zero.
double RoundAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

void Select(controls::ListView& list, int row) {
  controls::ListItem item = list.ListItems(row);
  list.setSelectedItem(item);
  item.EnsureVisible();
}

}  // namespace

void frmPlayer::ScrollOnPlaylist(int Button, float Y) {
  if (Button != controls::vbLeftButton) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ScrollOnPlaylist")};
  controls::ListView* list = nullptr;
  t.step([&] { list = playlists_.GetVisibleList(); });
  const int count = list ? list->ListItems.Count() : 0;
  const double fraction = RoundAway(Y * 0.001, 2);
  const int row = static_cast<int>(RoundAway(count * fraction, 0));
  if (list) {
    if (row >= 1 && row <= count)
      t.step([&] { Select(*list, row); });
    else if (Y < 1 && count > 0)
      t.step([&] { Select(*list, 1); });
    else if (Y > 995 && count > 0)
      t.step([&] { Select(*list, count); });
  }
  const double thumbY = Y <= 0 ? 0 : Y >= 995 ? 995 : Y;
  t.step([&] { PaintKnob(picMainPLScroll(1), picMainPLScroll(2).Picture(), 165, thumbY); });
}

void frmPlayer::PaintScrollBar() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PaintScrollBar")};
  t.step([&] {
    controls::ListView* list = playlists_.GetVisibleList();
    if (!list) return;
    const auto item = list->SelectedItem();
    if (!item) return;
    // The row's place is its Num column, the number the list shows.
    bool ok = false;
    const double num = item->Text().trimmed().toDouble(&ok);
    if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
    const double at = RoundAway(RoundAway(num / list->ListItems.Count(), 2) * 1000, 0);
    PaintKnob(picMainPLScroll(1), picMainPLScroll(2).Picture(), 165, std::clamp(at, 0.0, 995.0));
  });
}

}  // namespace player
