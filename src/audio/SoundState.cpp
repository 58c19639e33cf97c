/*
 * Defines the shared output state with every value starting at 0, and registers a reset that puts
 * each back to 0 for a fresh run.
 */
#include "audio/SoundState.h"

#include "platform/ProgramState.h"

namespace modVariables {

qint32 lngP1Stream = 0;
qint32 lngP1Channel = 0;
qint32 lngP2Stream = 0;
qint32 lngP2Channel = 0;
qint32 lngHPStream = 0;
qint32 lngHPChannel = 0;
qint16 iP1Volume = 0;
qint16 iP2Volume = 0;
qint16 iHPVolume = 0;
qint16 iP1Fader = 0;
qint16 iP2Fader = 0;
qint16 iP1Device = 0;
qint16 iP2Device = 0;
qint16 iHPDevice = 0;
qint32 lngMasterVolume = 0;
qint16 iLoop = 0;

namespace {
const bool registered = platform::OnResetProgramState([] {
  lngP1Stream = lngP1Channel = lngP2Stream = lngP2Channel = lngHPStream = lngHPChannel = 0;
  iP1Volume = iP2Volume = iHPVolume = iP1Fader = iP2Fader = 0;
  iP1Device = iP2Device = iHPDevice = 0;
  // The reset gives 0, not the -1 that marks a failed mixer read.
  lngMasterVolume = 0;
  iLoop = 0;
});
}  // namespace

}  // namespace modVariables
