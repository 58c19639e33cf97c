// The look every list of the window shares: named as its control, dark,
// white text, whole rows selected, the selection kept in sight when the
// list loses the focus, no editing in place.
#pragma once
#include "platform/listview/ListView.h"
#include "player/window/Face.h"

namespace player {

inline void ListLook(controls::ListView& list, const QString& name, int index) {
  list.setName(name);
  list.setIndex(index);
  list.setFullRowSelect(true);
  list.setHideSelection(false);
  list.setLabelEdit(false);
  list.setForeColor(controls::vbWhite);
  list.setBackColor(face::kWell);
}

}  // namespace player
