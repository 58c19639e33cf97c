// Small services that windows of several subsystems share: sizing list
// columns to their contents, dragging a picture box or a whole window with
// the mouse, and finding a text among a combo box's items.
#pragma once
#include <QPoint>
#include <QString>

class QWidget;

namespace controls {
class ComboBox;
class ListView;
class PictureBox;
}  // namespace controls

namespace modFunctions {
// 1 while a drag of DragPictureWithMouse/DragWindowWithMouse runs; the
// dragged control's MouseUp handler sets it to 0, which ends the drag.
extern int vMouseDown;
// The last cursor position a drag read, in screen pixels.
extern QPoint ptCursor;
}  // namespace modFunctions

namespace modAutoSizeListView {

// Every column to its header and contents, the last one filling the view.
void AutoSizeAllColumns(controls::ListView& list);
// The last column only; nothing for a list without columns.
void AutoSizeLastColumn(controls::ListView& list);

// Follows the mouse with the box (or the window) until vMouseDown is 0,
// letting events run between steps. X and Y are not used.
void DragPictureWithMouse(float X, float Y, controls::PictureBox& box);
void DragWindowWithMouse(float X, float Y, QWidget& window);

// The index of the first item after `start` (-1: from the first, wrapping
// round) that equals `text` (exact) or begins with it, in any letter case;
// -1 when there is none.
int FindInList(const controls::ComboBox& control, const QString& text, int start, bool exact);

}  // namespace modAutoSizeListView
