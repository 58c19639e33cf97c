/*
 * Both handlers find the list on show, read the selected row's own text as its number, work out a
 * new row number from it and select that row. The arrow path closes the pop-up panels between
 * reading the number and moving, while the wheel path moves one row and scrolls the row beyond it
 * into view.
 */
#include "player/views/MainPlaylistScroll.h"

#include "frame/Trap.h"
#include "player/views/RowPath.h"
#include "player/views/VisibleList.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

constexpr int kStep = 10;
constexpr int kMargin = 15;

bool Exists(const controls::ListView& list, int n) { return n >= 1 && n <= list.ListItems.Count(); }

}  // namespace

void ScrollMainPlaylist(frmPlayer& frm, bool bUp) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ScrollMainPlaylist")};
  controls::ListView* list = ShownSongList(frm, true);
  if (!list) return;
  const auto selected = list->SelectedItem();
  if (!selected) return;
  int n = 0;
  // A row text that is no number ends the scroll here, before the panels close.
  if (!t.step([&] { n = RowNumber(*selected); })) return;
  t.step([&] { frm.CloseAllPLWindows(); });
  // The panels' close lets events run: the list may have changed under it.
  const int count = list->ListItems.Count();
  if (bUp) {
    // Example with 100 rows: going down, 50 becomes 60, and 80 becomes 90 and then 100 because 90
    // is within fifteen of the end. Going up, 20 becomes 10 and then 1.
    if (n > kMargin) n -= kStep;
    if (n <= kMargin) n = 1;
  } else {
    if (n < count - kMargin) n += kStep;
    if (n >= count - kMargin) n = count;
  }
  t.step([&] {
    controls::ListItem row = list->ListItems(n);
    list->setSelectedItem(row);
    row.EnsureVisible();
  });
}

void PlaylistWheel_WheelScroll(frmPlayer& frm, std::int16_t, std::int16_t zDelta, float, float) {
  controls::ListView* list = nullptr;
  int count = 0;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PlaylistWheel_WheelScroll")};
  if (!t.step([&] { list = GetVisibleList(frm); }) || !list) return;
  if (!t.step([&] { count = list->ListItems.Count(); }) || count <= 1) return;
  int p = 0;
  if (const auto selected = list->SelectedItem()) {
    bool ok = false;
    // With no selected row, or a row text that is no number, p stays 0, so a downward turn selects
    // row 1 and an upward one does nothing.
    const double num = selected->Text().trimmed().toDouble(&ok);
    if (ok) p = static_cast<int>(num);
  }
  const int step = zDelta < 0 ? 1 : -1;
  p += step;
  if (!Exists(*list, p)) return;
  list->setSelectedItem(list->ListItems(p));
  // At either end of the list there is no row beyond, so nothing is scrolled.
  if (Exists(*list, p + step)) list->ListItems(p + step).EnsureVisible();
}

}  // namespace player::views
