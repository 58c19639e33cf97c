/*
 * Defines the decks' shared state, each value starting empty, zero, false or null, and registers
 * with the program-state reset a callback that puts every one of them back to that same start.
 */
#include "player/decks/DeckVariables.h"

#include "platform/ProgramState.h"

namespace modVariables {

QByteArray bytP1File;
QByteArray bytP2File;
QByteArray bytHPFile;
qint32 lngP1StreamB = 0;
qint32 lngP1ChannelB = 0;
qint32 lngP2StreamB = 0;
qint32 lngP2ChannelB = 0;
qint16 iP1LoopStream = 0;
qint16 iP2LoopStream = 0;
bool bHPOnP1 = false;
bool bHPOnP2 = false;
bool bP1Locked = false;
bool bP1Unlocked = false;
bool bP2Locked = false;
bool bP2Unlocked = false;
bool bTapDone = false;
pictures::ImageList* objDropList = nullptr;
controls::PictureBox* objDropItem = nullptr;
int iDropKey = 0;
double sngDropTime = 0;
bool bDropPending = false;

namespace {
// The constant exists only so that the registration runs when this file's statics are initialised.
const bool registered = platform::OnResetProgramState([] {
  bytP1File.clear();
  bytP2File.clear();
  bytHPFile.clear();
  lngP1StreamB = lngP1ChannelB = lngP2StreamB = lngP2ChannelB = 0;
  iP1LoopStream = iP2LoopStream = 0;
  bHPOnP1 = bHPOnP2 = false;
  bP1Locked = bP1Unlocked = bP2Locked = bP2Unlocked = false;
  bTapDone = false;
  // Only the pointers are dropped; nothing they pointed at is released.
  objDropList = nullptr;
  objDropItem = nullptr;
  iDropKey = 0;
  sngDropTime = 0;
  bDropPending = false;
});
}  // namespace

}  // namespace modVariables
