#include "player/search/SearchBoxes.h"

#include "player/window/frmPlayer.h"

namespace player::search {

// The callers mark a text field as focused before they open a box, so that
// the focus poll leaves the keyboard to it. Until the boxes exist no box
// takes the focus, and none would ever lose it to clear the mark: it is let
// go here, or the poll would stand aside for good and the info panel would
// stop following the selection.
void lblSearches_Click(frmPlayer& frm, int) { frm.bSearchFocus = false; }

void MarkActiveSearchBox(frmPlayer&, int) {}

QString SearchBoxCaption(frmPlayer&, int) { return QStringLiteral("New Search..."); }

}  // namespace player::search
