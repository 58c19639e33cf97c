// One deck as its procedures see it: its number, its window fields, the
// program-wide variables named for it and the numbers of its controls and
// pictures. Deck 1 and deck 2 run the same code on their own Deck.
#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "player/decks/DeckSound.h"
#include "player/window/DeckState.h"

namespace controls {
class PictureBox;
template <class T>
class ControlArray;
}  // namespace controls

namespace player {
class frmPlayer;
}

namespace player::decks {

struct Deck {
  int number;  // 1 or 2; also the output number of its engine
  DeckState& s;
  qint32& lngStream;
  qint32& lngChannel;
  qint32& lngStreamB;
  qint32& lngChannelB;
  qint16& iLoopStream;
  QByteArray& bytFile;
  qint16& iVolume;
  bool& bHPOn;
  bool& bLocked;
  bool& bUnlocked;
  controls::ControlArray<controls::PictureBox>& picTitleScroll;

  DeckSound sound() const { return DeckSound(number); }
  int index() const { return number - 1; }              // picJog, picSongProgress, picBeatLights, ...
  int jogRest() const { return number == 1 ? 1 : 5; }   // imgJog
  int firstDigit() const { return number == 1 ? 0 : 12; }  // picDigit: 6 elapsed, 6 remaining
  int firstBPMDigit() const { return number == 1 ? 0 : 4; }
  int firstTitle() const { return number == 1 ? 0 : 2; }  // lblPlayerTitle, picP1/P2TitleScroll
  int lockLight() const { return number == 1 ? 150 : 152; }
  int headphoneButton() const { return number == 1 ? 153 : 154; }
  int headphoneOff() const { return number == 1 ? 213 : 216; }
  int loadButton() const { return number == 1 ? 142 : 143; }
  int loadButtonRest() const { return number == 1 ? 114 : 116; }
  int pitchReset() const { return number == 1 ? 95 : 98; }
  QString player() const { return QStringLiteral("Player%1").arg(number); }
};

// Deck 1 or 2 of the window.
Deck DeckOf(frmPlayer& frm, int number);

}  // namespace player::decks
