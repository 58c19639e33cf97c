/*
 * Defines the deck sound and drop-button variables the header declares, each starting at 0, false
 * or null: no stream B, no loop stream, no pending drop.
 */
#include "player/decks/DeckState.h"

namespace modVariables {

qint32 lngP1StreamB = 0;
qint32 lngP1ChannelB = 0;
qint32 lngP2StreamB = 0;
qint32 lngP2ChannelB = 0;
qint16 iP1LoopStream = 0;
qint16 iP2LoopStream = 0;
bool bHPOnP1 = false;
bool bHPOnP2 = false;
bool bDropPending = false;
double sngDropTime = 0;
pictures::ImageList* objDropList = nullptr;
controls::PictureBox* objDropItem = nullptr;
qint16 iDropKey = 0;

}  // namespace modVariables
