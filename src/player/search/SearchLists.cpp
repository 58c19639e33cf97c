/*
 * Handles a click on a search slot's label; the handler changes nothing.
 */
#include "player/search/SearchLists.h"

namespace player::search {

void lblSearches_Click(frmPlayer&, int) {}

}  // namespace player::search
