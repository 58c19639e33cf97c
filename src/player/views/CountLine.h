// The count line under the lists ("Count: " and the rows of the list on
// show) follows that list by itself: whatever adds or removes its rows (a
// load, a refresh, a search, a move of files, a note) or brings another
// list into sight (a page, a search slot, the New Songs review closing), so
// that no feature has to remember it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

// Makes the line follow every list GetVisibleList can answer; once, after
// the lists' views are made.
void FollowRowCounts(frmPlayer& frm);

// Writes the row count of the list on show, if it differs; nothing while
// the window loads, when GetVisibleList's answer is a stand-in.
void ShowRowCount(frmPlayer& frm);

}  // namespace player::views
