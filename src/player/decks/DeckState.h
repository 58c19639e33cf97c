// The decks' sound state beyond each output's main stream and channel
// (audio/SoundState.h): the second stream a loop plays on, which of the two
// is heard, and whether the headphones have taken a deck's song for cueing.
// The displays read these; the deck loaders, the loop playback and the
// headphone cue write them.
#pragma once
#include <QtGlobal>

namespace controls {
class PictureBox;
}
namespace pictures {
class ImageList;
}

namespace modVariables {

// Stream B of each deck and the channel it plays on; 0 is none.
extern qint32 lngP1StreamB;
extern qint32 lngP1ChannelB;
extern qint32 lngP2StreamB;
extern qint32 lngP2ChannelB;
// The stream heard while a loop plays: 1 stream A, 2 stream B.
extern qint16 iP1LoopStream;
extern qint16 iP2LoopStream;
// The headphones follow the deck: its song plays on the headphone engine.
extern bool bHPOnP1;
extern bool bHPOnP2;

// A drop on a deck shows its drop button pressed; the fast tick gives the
// button its resting picture (image iDropKey of objDropList) back a moment
// later. sngDropTime is on the monotonic clock.
extern bool bDropPending;
extern double sngDropTime;
extern pictures::ImageList* objDropList;
extern controls::PictureBox* objDropItem;
extern qint16 iDropKey;

}  // namespace modVariables
