// Small services that windows of several subsystems share: sizing list
// columns to their contents and finding a text among a combo box's items.
#pragma once
#include <QString>

namespace controls {
class ComboBox;
class ListView;
}  // namespace controls

namespace modAutoSizeListView {

// Every column to its header and contents, the last one filling the view.
void AutoSizeAllColumns(controls::ListView& list);
// The last column only; nothing for a list without columns.
void AutoSizeLastColumn(controls::ListView& list);

// The index of the first item after `start` (-1: from the first, wrapping
// round) that equals `text` (exact) or begins with it, in any letter case;
// -1 when there is none.
int FindInList(const controls::ComboBox& control, const QString& text, int start, bool exact);

}  // namespace modAutoSizeListView
