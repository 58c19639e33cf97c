// The search page's face: the five search slots along its foot (each box
// lying exactly over its label, "New Search..." in both, the boxes hidden),
// the result lists above them, and the help viewer's page, each wired to
// its handlers.
#pragma once
#include "player/views/PlaylistInfoFace.h"

namespace player {
class frmPlayer;
}

namespace player::search {

// The slots' top on the search page, and the height the result lists keep
// above them (twips).
inline constexpr double kSlotTop = 5340;
inline constexpr double kSearchListHeight = 5235;
// The result lists reach past the page's right edge, which cuts them off.
inline constexpr double kSearchListWidth = 15105;
// The help viewer's size each time it opens (twips).
inline constexpr double kHelpViewerWidth = 9630, kHelpViewerHeight = 5550;

void BuildSearchFace(frmPlayer& frm);

}  // namespace player::search
