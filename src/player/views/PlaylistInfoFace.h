// The controls of the playlist area that the list views keep up to date:
// the caption "Playlist:" and the count line under the lists, the info
// panel beside them (frame, moving holder, text label), and the list
// selector's picture with one caption-less label over each of its eleven
// buttons. The pages end above this strip.
#pragma once

namespace controls {
class Label;
}
namespace player {
class frmPlayer;
}

namespace player::views {

// The list pages' height: the strip below them holds the count and the info panel.
inline constexpr double kPageHeight = 5100;

void BuildPlaylistInfo(frmPlayer& frm);

// The selector label over the button of list position `position` (0-10).
controls::Label& SelectorLabel(frmPlayer& frm, int position);

// The selector picture (an imgButtons number) of list position `position`.
int SelectorImage(int position);

}  // namespace player::views
