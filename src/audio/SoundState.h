// The sound state of the three outputs (deck 1, deck 2, headphones) that the
// sound-device window, the start-up and the decks share for the whole run.
#pragma once
#include <QtGlobal>

namespace modVariables {

// Engine handles of each output's main stream and of the channel it plays
// on; 0 is none.
extern qint32 lngP1Stream;
extern qint32 lngP1Channel;
extern qint32 lngP2Stream;
extern qint32 lngP2Channel;
extern qint32 lngHPStream;
extern qint32 lngHPChannel;

// Output levels on the engine's volume scale 0-255 (the decks' after the
// crossfader), and the decks' faders on the same scale.
extern qint16 iP1Volume;
extern qint16 iP2Volume;
extern qint16 iHPVolume;
extern qint16 iP1Fader;
extern qint16 iP2Fader;

// Engine driver numbers: 0 the default device, n the n-th listed device.
// The decks compare them with the headphones' one.
extern qint16 iP1Device;
extern qint16 iP2Device;
extern qint16 iHPDevice;

// The desktop's master volume, 0-65535, as last read from the mixers or
// set by a drag; -1 after a failed read. One value for the sound-device
// window and the main window's volume panel, which both show it.
extern qint32 lngMasterVolume;

// Devices listed by the sound-device window's fills, added up over every
// fill of the run; the master volume addresses mixer devices 0 to iLoop - 1.
extern qint16 iLoop;

}  // namespace modVariables
