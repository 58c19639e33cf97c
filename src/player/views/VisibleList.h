// Which song list the DJ sees: the playlist area stacks eleven pages and
// shows one; GetVisibleList names the list view on it. Every command that
// works on "the list shown" asks here.
#pragma once
#include <array>

namespace controls {
class ListView;
}
namespace player {
class frmPlayer;
}

namespace player::views {

// Whether `list` is on screen now: its own visible setting is on and every
// container up to the window is shown, so a list on a hidden page is not.
// The window itself is hidden only until its load shows it, and while the
// load runs the start-up answer below stands in.
bool IsOnScreen(frmPlayer& frm, controls::ListView& list);

// The list view shown, or nullptr. The candidates are tested in a fixed
// order and the last one on screen wins (so of two search lists shown, the
// higher numbered); the notes list can be the answer, so callers that need
// song rows check the name. While the window loads the answer is the first
// search list, whatever page is up.
controls::ListView* GetVisibleList(frmPlayer& frm);
// The lists GetVisibleList chooses from, in the order it tests them.
std::array<controls::ListView*, 16> VisibleListCandidates(frmPlayer& frm);

// The song lists the scroll arrows and the info panel's refresh act on, in
// the order they are tested; the last one on screen wins. `withNewSongs`
// adds lvwNewSongs(0) at the end (the arrows step it; the refresh leaves it).
controls::ListView* ShownSongList(frmPlayer& frm, bool withNewSongs);

}  // namespace player::views
