/*
 * Builds each output's row once, on first call, as a function-local static whose reference members
 * are bound to the matching modVariables globals, so anything written through a row changes the
 * shared state. CloseOutputStream works on any row through its engine accessor.
 */
#include "audio/SoundOutputs.h"

#include "audio/Engines.h"
#include "audio/SoundState.h"

namespace audio {

const SoundOutput& Deck1() {
  using namespace modVariables;
  static const SoundOutput row{modFMod::Engine, modFMod::FModErrorText, lngP1Stream, lngP1Channel, iP1Volume,
                               &iP1Fader, iP1Device, QStringLiteral("PADEVICENUM"), QStringLiteral("PADEVICENAME")};
  return row;
}

const SoundOutput& Deck2() {
  using namespace modVariables;
  static const SoundOutput row{modFMod2::Engine, modFMod2::FModErrorText, lngP2Stream, lngP2Channel, iP2Volume,
                               &iP2Fader, iP2Device, QStringLiteral("PBDEVICENUM"), QStringLiteral("PBDEVICENAME")};
  return row;
}

const SoundOutput& Headphones() {
  using namespace modVariables;
  static const SoundOutput row{modFMod3::Engine, modFMod3::FModErrorText, lngHPStream, lngHPChannel, iHPVolume,
                               nullptr, iHPDevice, QStringLiteral("HPDEVICENUM"), QStringLiteral("HPDEVICENAME")};
  return row;
}

void CloseOutputStream(const SoundOutput& output) {
  if (output.stream == 0) return;
  output.engine().Stream_Stop(output.stream);
  output.engine().Stream_Close(output.stream);
  // The row is const but its members are references, so these writes clear the output's globals;
  // the channel is cleared along with its stream.
  output.channel = 0;
  output.stream = 0;
}

}  // namespace audio
