// The move-songs panel of the file organiser: filling its list from the
// Watch Folder list, and moving the songs of that list.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Fills the move list from the Watch Folder list and shows the panel.
void ManagePlaylists(frmPlayer& frm);
// Moves the songs of the move list (the Yes to "This will start moving files?").
void StartMovingFiles(frmPlayer& frm);

// The song in hand of a move cut short by the power-down, followed: the
// power-down may begin in one of the pumps between a song's move and the
// end of its follow (the X server gone, for one), and it writes the lists
// next, which must name the song where it now lies. The follow changes only
// what it has not changed yet, so the part done before changes nothing.
// Nothing without a song in hand.
void FollowSongInHand(frmPlayer& frm);

}  // namespace player::organiser
