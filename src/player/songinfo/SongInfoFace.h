// The song-info panel's pages on the window: the overview (46), comments
// (47), tag editor (11 with its field group 141), cue (52), loop (64) and
// plays (108) pages at their places, hidden, with their controls, the
// pictures of the nudge buttons, and the handlers of their boxes.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Called while the window builds its face, before the editors' displays.
void BuildSongInfoPages(frmPlayer& frm);

// The tag editor's boxes in their own colours: black on white, the path
// white on black. Called once the face has its dark colours.
void ColourTagEditor(frmPlayer& frm);

}  // namespace player::songinfo
