#include "player/search/SearchBoxes.h"

namespace player::search {

void lblSearches_Click(frmPlayer&, int) {}

void MarkActiveSearchBox(frmPlayer&, int) {}

QString SearchBoxCaption(frmPlayer&, int) { return QStringLiteral("New Search..."); }

}  // namespace player::search
