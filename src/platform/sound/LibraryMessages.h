// The libraries under PortAudio (ALSA, JACK) print what they find while it
// probes the machine's sound cards: "cannot find card", "jack server is not
// running" and the like, dozens of lines at every start of a program that
// works as it should. A DJ reads them as errors. They are silenced before
// PortAudio first starts; the engine reports what matters through its own
// error codes.
#pragma once

namespace sound {

// Installs the silent handlers (once per process; later calls do nothing).
// A JACK server is never started just because the player looked for one.
void QuietSoundLibraries();

}  // namespace sound
