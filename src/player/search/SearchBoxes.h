// The five search boxes over the search lists, as the list views use them:
// opening box `Index` (its label's click) and the caption its label shows
// ("New Search..." while the box holds no search). The search work fills
// these; until then every box is free and opening one does nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::search {

void lblSearches_Click(frmPlayer& frm, int Index);
QString SearchBoxCaption(frmPlayer& frm, int Index);
// Search list `Index` took the focus: its label and box are marked active
// (blue), the others plain, and all five labels show.
void MarkActiveSearchBox(frmPlayer& frm, int Index);

}  // namespace player::search
