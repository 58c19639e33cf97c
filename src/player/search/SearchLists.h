// The five search lists' tabs. Choosing one shows that search list and puts
// the focus into its search box with the text selected; the search lists
// come with the search, until then a choice changes nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::search {

void lblSearches_Click(frmPlayer& frm, int Index);

}  // namespace player::search
