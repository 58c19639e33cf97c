// The mixer's pictures: the slider tracks, the knobs the hidden holders
// keep, the crossfader's centre marker (imgTimerPics 67 centred, 68 not)
// and the volume panel (imgVolume 1-11 the knob from lowest to highest,
// 12-15 the panel with its Master, P1, P2 or HP tab lit).
#pragma once

namespace player::mixer {

// 1 deck 1's pitch track, 2 deck 2's, 3 the crossfader's track.
inline constexpr const char* kMixerTracks = "frmPlayer.tracks";

void RegisterMixerPictures();

}  // namespace player::mixer
