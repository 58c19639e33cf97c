// Program-wide state of the decks that the mixer, the Auto-DJ, the
// statistics and the keyboard hook share with them. The handles of each
// output's main stream, its volume and its device are in audio/SoundState.h.
#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace controls {
class PictureBox;
}
namespace pictures {
class ImageList;
}

namespace modVariables {

// The whole song file of each output in memory: the file's bytes and one
// spare 0 byte after them; streams are opened on the file's bytes only.
// The image is shared with the engine's streams (never copied), so a
// stream that still reads an old image keeps it alive.
extern QByteArray bytP1File;
extern QByteArray bytP2File;
extern QByteArray bytHPFile;

// Stream B of each deck: the second stream on the song's image while a loop
// plays, and its channel; 0 when none.
extern qint32 lngP1StreamB;
extern qint32 lngP1ChannelB;
extern qint32 lngP2StreamB;
extern qint32 lngP2ChannelB;
// The stream heard while a loop plays: 1 stream A, 2 stream B.
extern qint16 iP1LoopStream;
extern qint16 iP2LoopStream;

// The headphones follow the deck: its song is on the headphone engine.
extern bool bHPOnP1;
extern bool bHPOnP2;

// The deck's hot keys are locked / the lock was lifted for this song.
extern bool bP1Locked;
extern bool bP1Unlocked;
extern bool bP2Locked;
extern bool bP2Unlocked;

// The keyboard BPM tap sequence is closed.
extern bool bTapDone;

// The one pending release of a button pressed for a moment (a drop or a
// load key): the image list and number of its resting picture, the button,
// and when it was pressed, in monotonic seconds.
extern pictures::ImageList* objDropList;
extern controls::PictureBox* objDropItem;
extern int iDropKey;
extern double sngDropTime;
extern bool bDropPending;

}  // namespace modVariables
