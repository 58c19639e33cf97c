// MixUpCurrentList: the rows of the list shown in a new random order, each
// row whole with its cells and colour, numbered 1 to N again. A list longer
// than the Mix-Up limit is refused with a ticker message. The draws come
// from the program's one generator, seeded once per run.

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "lists/ListVariables.h"
#include "lists/Playlists.h"
#include "platform/Hourglass.h"
#include "lists/RowSnapshot.h"
#include "platform/Events.h"
#include "platform/Random.h"

namespace lists {
namespace {

// Empties `list` and fills it with `rows` in order, numbered from 1. It
// starts from an empty list, so running it again never doubles a row.
void Refill(controls::ListView& list, const std::vector<RowSnapshot>& rows) {
  list.ListItems.Clear();
  list.ListItems.Reserve(static_cast<int>(rows.size()));
  for (const RowSnapshot& row : rows)
    PutSnapshot(list.ListItems.Add(QString::number(list.ListItems.Count() + 1)), row);
}

}  // namespace

void Playlists::MixUpCurrentList() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("MixUpCurrentList")};
  controls::ListView* shown = GetVisibleList();
  if (!shown) return;
  controls::ListView& list = *shown;
  const int n = list.ListItems.Count();
  if (n > modVariables::lngMixUpMax) {
    frame::AddNewMessage(
        QStringLiteral("This list has more songs then the Mix-Up limit!\r\n\r\nChange this in options"),
        QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
    return;
  }
  const platform::Hourglass busy;
  platform::DoEvents();

  std::vector<RowSnapshot> rows;
  bool captured = false;
  t.step([&] {
    const int columns = list.ColumnHeaders.Count();
    rows.clear();
    rows.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) rows.push_back(TakeSnapshot(list.ListItems(i), columns));
    captured = true;
  });
  if (captured) {
    // Every position draws its partner from itself and the positions after
    // it, so each order is equally likely.
    std::vector<RowSnapshot> mixed = rows;
    const int last = n - 1;
    for (int i = 0; i <= last; ++i) {
      const int r = static_cast<int>((last - i + 1) * platform::Rnd() + i);
      std::swap(mixed[static_cast<size_t>(i)], mixed[static_cast<size_t>(std::min(r, last))]);
    }
    bool refilled = false;
    t.step([&] {
      Refill(list, mixed);
      refilled = true;
    });
    // No captured row may be lost: a refill that did not finish gives the
    // list its rows back in their old order.
    if (!refilled) {
      try {
        Refill(list, rows);
      } catch (const std::exception&) {
      }
    }
    list.Refresh();
  }
}

}  // namespace lists
