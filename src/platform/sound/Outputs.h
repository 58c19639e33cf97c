// Where an engine's mix goes: a sound card through PortAudio (engines on one
// card share one stream there and are mixed together), or a silent output
// that keeps real time for a machine without a card. The manual output needs
// no object: the engine renders when asked.
#pragma once
#include <QStringList>
#include <memory>

namespace sound {

class Mixer;

class Output {
 public:
  virtual ~Output() = default;
};

// DeviceOutput.cpp: the sound cards' output devices, in PortAudio's order
// within its default host API; driver n is entry n-1.
QStringList OutputDeviceNames();

// Plays `mixer` on driver `driver` (0: the default card) with about
// `bufferMs` of buffering. Null with `error` (FSOUND_ERRORS) when the device
// is missing or will not open.
std::unique_ptr<Output> OpenDeviceOutput(int driver, int bufferMs, Mixer& mixer, int* error);

// SilentOutput.cpp: consumes `mixer`'s sound in real time, in 10 ms blocks, and drops it.
std::unique_ptr<Output> OpenSilentOutput(Mixer& mixer);

}  // namespace sound
