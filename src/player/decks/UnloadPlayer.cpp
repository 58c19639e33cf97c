// Emptying a deck: stopped even while it plays, its song and loop
// forgotten, its displays back to the empty deck.
#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/Decks.h"
#include "player/ticker/TickerDisplay.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

void UnloadPlayer(frmPlayer& frm, int iPlayer) {
  if (iPlayer != 1 && iPlayer != 2) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UnloadPlayer")};
  const Deck d = DeckOf(frm, iPlayer);
  DeckState& s = d.s;
  t.step([&] { iPlayer == 1 ? StopPlayer1(frm, true) : StopPlayer2(frm, true); });
  if (t.left() || d.lngChannel != 0) return;
  // A stopped deck may still park its loop's stream B; an empty deck has none.
  t.step([&] { d.sound().CloseStream(d.lngStreamB, d.lngChannelB); });
  const int first = d.firstTitle();
  t.step([&] {
    frm.lblPlayerTitle(first).setCaption(QStringLiteral("  Drag Song Here"));
    frm.lblPlayerTitle(first + 1).setCaption(QStringLiteral("  Drag Song Here"));
  });
  t.step([&] {
    controls::PictureBox& box1 = d.picTitleScroll(first);
    box1.setLeft(0);
    d.picTitleScroll(first + 1).setLeft(box1.Left() + box1.Width() + 800);
  });
  s.sFilename.clear();
  s.iMeterLevel = 1;
  t.step([&] {
    for (int i = 0; i < 4; ++i)
      frm.picBPMDigit(d.firstBPMDigit() + i).setPicture(frm.imgTimerPics.ListImages(1).Picture);
  });
  s.Loop = false;
  s.LoopStart = 0;
  s.LoopStop = 0;
  d.iLoopStream = 1;
  t.step([&] {
    ShowZeroTime(frm, d.firstDigit());
    ShowZeroTime(frm, d.firstDigit() + 6);
  });
  t.step([&] { ticker::EndDeckMessage(frm, d.number); });
}

}  // namespace player::decks
