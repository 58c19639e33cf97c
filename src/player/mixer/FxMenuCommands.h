// The Player Options and Auto-DJ rows of the FX menu: Auto-Fade, crossfade
// and pitch return of a deck, and the Auto-DJ's switch and settings.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Deck `deck` (1, 2): fade out and pause at the cue; cross-fade towards it;
// glide its pitch back to normal.
void AutoFadeRow(frmPlayer& frm, int deck);
void CrossfadeRow(frmPlayer& frm, int deck);
void PitchReturnRow(frmPlayer& frm, int deck);
// The Auto-DJ options: open the settings panel, switch Auto-DJ on or off,
// and the settings panel's Ok (AutoDJSettings.cpp, AutoDJSwitch.cpp).
void AutoDJSettingsRow(frmPlayer& frm);
void AutoDJSwitchRow(frmPlayer& frm);
void AutoDJSettingsOk(frmPlayer& frm);

}  // namespace player::mixer
