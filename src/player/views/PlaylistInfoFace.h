// The controls of the playlist area that the list views keep up to date:
// the caption "Playlist:" over the list title and the count line under the
// clock, the info panel under the lists (frame, moving holder, text label),
// and the list selector's picture, which carries the names of its eleven
// buttons (the caption-less hot spots over them are lblFXLabel 27 and
// 29-38, the FX menu's labels). The pages end above this strip.
#pragma once

namespace controls {
class Label;
}
namespace player {
class frmPlayer;
}

namespace player::views {

// The list pages' height: the strip below them holds the count and the info panel.
inline constexpr double kPageHeight = 5760;

void BuildPlaylistInfo(frmPlayer& frm);

// The selector label over the button of list position `position` (0-10).
controls::Label& SelectorLabel(frmPlayer& frm, int position);

// The selector picture (an imgButtons number) of list position `position`.
int SelectorImage(int position);

}  // namespace player::views
