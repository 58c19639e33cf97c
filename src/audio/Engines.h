// The three sound engines of the player, one per output: deck 1 (modFMod),
// deck 2 (modFMod2) and the headphones (modFMod3). Each is a program-wide,
// independent engine with its own device, streams and effects; closed until
// the sound-device window or the start-up initialises it.
#pragma once
#include <QString>
#include <QtGlobal>
#include <span>

#include "platform/sound/SoundEngine.h"

namespace modFMod {
sound::SoundEngine& Engine();
// The message for an error code of this engine ("Unknown error" outside 0-19).
QString FModErrorText(qint32 code);
// Copies the engine's current spectrum into `values` from element 0: all
// 512 values, or as many as fit. Elements past them keep their values, and
// so does the whole array while the engine offers no spectrum (closed, or
// its FFT unit off). An empty array fails (subscript out of range).
void GetSpectrum(std::span<float> values);
}  // namespace modFMod

namespace modFMod2 {
sound::SoundEngine& Engine();
QString FModErrorText(qint32 code);
void GetSpectrum(std::span<float> values);
}  // namespace modFMod2

namespace modFMod3 {
sound::SoundEngine& Engine();
QString FModErrorText(qint32 code);
void GetSpectrum(std::span<float> values);
}  // namespace modFMod3

namespace modFunctions {
// Put each output's engine on the device stored in the sound device file,
// ready to play songs: any stream of the output closed, 100 ms buffer,
// 44100 Hz, 32 channels, effects on the system channel, FFT unit on
// (CloseAndInit.cpp).
void CloseAndInitFMOD1();
void CloseAndInitFMOD2();
void CloseAndInitHP();
}  // namespace modFunctions
