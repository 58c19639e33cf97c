// What every song list does with the mouse and the keys, alike for all ten
// (Library, Auto-DJ, DJ Playlist, Requests, Watch Folder, Most Played,
// iPod, the five search lists, New Songs and its review list, the shown
// favourites section): a click shows the row's song in the info panel, a
// header click sorts, a double click opens the song-info panel, the deck
// hot keys reach the decks, typed letters never move the selection, and
// moving the mouse with the left button held over a selected row drags it
// to a deck. The play-history and saved-playlists lists only mark that
// they hold the focus.
#pragma once

namespace controls {
class ListView;
}
namespace player {
class frmPlayer;
}

namespace player::views {

void WireListEvents(frmPlayer& frm);

// The family's handlers, for the list that raised the event.
void SongList_Click(frmPlayer& frm, controls::ListView& list);
void SongList_MouseMove(controls::ListView& list, int Button);
void SongList_KeyPress(controls::ListView& list, int& KeyAscii);

// A key in search list `index`: the Left and Right arrows open its search
// box first; every key then goes to the deck hot keys. Also called by the
// menus and the fast tick (Left arrow) to open a search box.
void lvwSearch_KeyDown(frmPlayer& frm, int index, int keyCode, int shift);
// Search list `index` took the focus: its label and box turn blue, the
// others black, and all five labels show.
void lvwSearch_GotFocus(frmPlayer& frm, int index);

}  // namespace player::views
