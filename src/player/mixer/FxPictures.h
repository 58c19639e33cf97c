// The mixer's pictures: the FX menus with each row pressed (imgButtons
// 174-198, 223), the Auto-DJ settings panel with its Ok up and pressed
// (199, 200), the effect panels' title strips and settings panels
// (imgTimerPics 37-50), the Auto-DJ options menu as its button opens it
// (71, 72) and the jog wheels (imgJog). The FX buttons that open the menus
// are panel buttons and look as the panel's look table draws them.
#pragma once

namespace player::mixer {

void RegisterFxPictures();

}  // namespace player::mixer
