// The five search slots' events. Each slot (Index 0 to 4) shows either its
// label lblSearches(Index), "New Search..." or the search it holds, or its
// box txtSearchBox(Index) over the label for typing; the chosen slot's
// texts are blue, the others' black. Enter in a box runs the slot's search
// (SearchSongs); the arrow keys move into the slot's result list.
//
// bSearchFocus tells the rest of the player (the key filter, the focus
// poll, the watch-folder check) that a text field holds the keyboard; a
// box and the help viewer's page set it while they have the focus and
// clear it when they lose it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::search {

// Opens slot `Index`: only its result list shown; its box up, blue, in
// place of its label; the others' labels up, black. Outside the start-up
// the box takes the focus with its text selected; a box whose page is not
// on screen cannot take it, and the focus mark is let go instead.
void lblSearches_Click(frmPlayer& frm, int Index);
void txtSearchBox_Click(frmPlayer& frm, int Index);
// The box has the focus: the marks set, its text selected, the count line
// telling its result list's rows, the info panel back at its idle notice.
void txtSearchBox_GotFocus(frmPlayer& frm, int Index);
void txtSearchBox_LostFocus(frmPlayer& frm, int Index);
// Enter (with any of Shift, Ctrl, Alt) searches and goes no further; an
// arrow key puts the focus into the result list.
void txtSearchBox_KeyDown(frmPlayer& frm, int Index, int& KeyCode, int& Shift);
void txtSearchBox_KeyPress(int& KeyAscii);

// Result list `Index` took the focus: its slot's label and box turn blue,
// the others black, and every label shows (a box that is up still covers
// its own).
void MarkActiveSearchBox(frmPlayer& frm, int Index);

// The help viewer's page took or lost the focus.
void webSearch_GotFocus(frmPlayer& frm);
void webSearch_LostFocus(frmPlayer& frm);

// Slot `Index`'s box takes the focus with its whole text selected, when
// its page is on screen; returns whether it could.
bool FocusSearchBox(frmPlayer& frm, int Index);

}  // namespace player::search
