#include "frame/utilities/modAutoSizeListView.h"

#include <QCursor>
#include <QWidget>

#include "platform/Events.h"
#include "platform/ProgramState.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/listview/ListView.h"

namespace modFunctions {
int vMouseDown = 0;
QPoint ptCursor;
}  // namespace modFunctions

namespace modAutoSizeListView {
namespace {

const bool registered = platform::OnResetProgramState([] {
  modFunctions::vMouseDown = 0;
  modFunctions::ptCursor = {};
});

// The drag loop both drags share: `move` gets the offset from the start in pixels.
template <class Move>
void FollowMouse(Move move) {
  modFunctions::ptCursor = QCursor::pos();
  const QPoint start = modFunctions::ptCursor;
  modFunctions::vMouseDown = 1;
  while (modFunctions::vMouseDown != 0) {
    modFunctions::ptCursor = QCursor::pos();
    move(modFunctions::ptCursor - start);
    platform::DoEvents();
  }
}

}  // namespace

void AutoSizeAllColumns(controls::ListView& list) {
  for (int column = 0; column < list.ColumnHeaders.Count(); ++column) list.AutoSizeColumn(column);
}

void AutoSizeLastColumn(controls::ListView& list) {
  const int last = list.ColumnHeaders.Count() - 1;
  if (last >= 0) list.AutoSizeColumn(last);
}

// Positions are read in twips and turned into pixels at 15 twips a pixel,
// whatever the screen, as the windows were laid out.
void DragPictureWithMouse(float, float, controls::PictureBox& box) {
  const double left = box.Left() / 15, top = box.Top() / 15;
  FollowMouse([&](QPoint moved) { box.Move((left + moved.x()) * 15, (top + moved.y()) * 15); });
}

void DragWindowWithMouse(float, float, QWidget& window) {
  const QPoint origin = window.pos();
  FollowMouse([&](QPoint moved) { window.move(origin + moved); });
}

int FindInList(const controls::ComboBox& control, const QString& text, int start, bool exact) {
  const int count = control.ListCount();
  if (count == 0) return -1;
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const QString item = control.List(index);
    const bool found = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                             : item.startsWith(text, Qt::CaseInsensitive);
    if (found) return index;
  }
  return -1;
}

}  // namespace modAutoSizeListView
