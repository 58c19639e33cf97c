// The pictures of the main window's image lists, drawn from tables.
#pragma once

namespace player {

// Registers the rows of imgButtons, imgTimerPics, imgPlaylists and imgVolume
// that belong to no area of their own, and the mixer's; each other area
// (panels, ticker, FX menus) registers its own rows, none another's.
void RegisterPlayerPictures();

// The caption of list page `page` (0 Search ... 10 iPod).
const char* PageName(int page);

}  // namespace player

namespace player {
// The knob pictures: 1 the pitch knob, 2 the crossfader knob, 3 the thumb.
inline constexpr const char* kKnobs = "frmPlayer.knobs";
}  // namespace player
