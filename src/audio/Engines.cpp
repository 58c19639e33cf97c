/*
 * Holds one engine object per output at file scope, hands each out by reference through its
 * namespace's Engine(), and registers a reset that closes all three. Each GetSpectrum reads the
 * engine its namespace names through one shared copy routine.
 */
#include "audio/Engines.h"

#include <algorithm>

#include "platform/ProgramState.h"
#include "platform/VbError.h"

namespace {

sound::SoundEngine deck1Engine;
sound::SoundEngine deck2Engine;
sound::SoundEngine headphoneEngine;

// A fresh run starts with every engine closed.
const bool registered = platform::OnResetProgramState([] {
  deck1Engine.Close();
  deck2Engine.Close();
  headphoneEngine.Close();
});

void copySpectrum(sound::SoundEngine& engine, std::span<float> values) {
  if (values.empty()) throw platform::VbError(platform::vbErrSubscript, QStringLiteral("Subscript out of range"));
  // A 600-element array takes kSpectrumSize values and keeps the rest; a shorter one takes only
  // its own length.
  const size_t count = std::min<size_t>(values.size(), sound::kSpectrumSize);
  if (const float* spectrum = engine.DSP_GetSpectrum()) std::copy_n(spectrum, count, values.begin());
}

}  // namespace

sound::SoundEngine& modFMod::Engine() { return deck1Engine; }
sound::SoundEngine& modFMod2::Engine() { return deck2Engine; }
sound::SoundEngine& modFMod3::Engine() { return headphoneEngine; }

void modFMod::GetSpectrum(std::span<float> values) { copySpectrum(deck1Engine, values); }
void modFMod2::GetSpectrum(std::span<float> values) { copySpectrum(deck2Engine, values); }
void modFMod3::GetSpectrum(std::span<float> values) { copySpectrum(headphoneEngine, values); }
