// The six buttons that stand for a setting: 51 (comment critical), 53
// (default cue), 87 (loop skipping), 136 (Track Plays), 150 and 152 (deck
// keys locked). Each value has a released image r and a pressed image r + 1;
// 136 has a third value, Auto-DJ on, shown by image 46 without a pressed one.
//
// The value is kept with the button, apart from its look: the pressed look
// shown while the mouse is down (or left behind by a lost release) is never
// read back as the setting. Whoever changes a value calls ShowButtonValue,
// which shows the released image of the new value; whoever reads one calls
// ButtonValue.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

inline constexpr int kValueA = 0;        // not critical, not default, skipping off, Track Plays on, keys free
inline constexpr int kValueB = 1;        // critical, default, skipping on, Track Plays off, keys locked
inline constexpr int kAutoDJIsOn = 2;    // button 136 only

bool IsStateButton(int Index);
// The released image of `value` for button `Index` (of imgButtons).
int ReleasedImageOf(int Index, int value);
int ButtonValue(frmPlayer& frm, int Index);
void ShowButtonValue(frmPlayer& frm, int Index, int value);

}  // namespace player::panels
