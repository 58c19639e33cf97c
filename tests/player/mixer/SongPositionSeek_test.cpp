// The song position bars: a press or a drag with the left button moves the
// deck's playback to the whole second under the pointer.
#include "audio/SoundState.h"
#include "player/mixer/TempoTest.h"

namespace player_test {
namespace {

using SeekTest = TempoTest;

// A mouse event on deck `deck`'s bar at `x` pixels from its left edge.
void BarMouse(player::frmPlayer& frm, int deck, QEvent::Type type, double x, Qt::MouseButton button,
              Qt::MouseButtons held) {
  QWidget& bar = frm.picSongProgress(deck - 1);
  const QPointF at(x, 2);
  QMouseEvent event(type, at, bar.mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&bar, &event);
}
void Press(player::frmPlayer& frm, int deck, double x, Qt::MouseButton button = Qt::LeftButton) {
  BarMouse(frm, deck, QEvent::MouseButtonPress, x, button, button);
}
void Drag(player::frmPlayer& frm, int deck, int x, Qt::MouseButtons held = Qt::LeftButton) {
  BarMouse(frm, deck, QEvent::MouseMove, x, Qt::NoButton, held);
}
void Release(player::frmPlayer& frm, int deck, double x) {
  BarMouse(frm, deck, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
}

qint32 Position(int deck) {
  return player::decks::DeckSound(deck).FSOUND_Stream_GetTime(deck == 1 ? modVariables::lngP1Stream
                                                                        : modVariables::lngP2Stream);
}

// deck.mp3 is 3.03 s long: L = 3 s over the bar's width.
TEST_F(SeekTest, APressGoesToTheWholeSecondUnderThePointer) {
  OnDeck(1, "deck.mp3", {}, false);
  const int width = frm->picSongProgress(0).width();  // pixels; 15 twips each
  ASSERT_EQ(frm->DeckP1.iProgMax, 3);
  struct Case {
    double x;
    qint32 ms;
  };
  const auto at = [](double x, qint32 ms) { return Case{x, ms}; };
  const int third = width / 3;
  const int middle = width / 2 + 1;  // just past 1.5 s
  // Half a second and two and a half seconds go to the later second.
  for (Case c : {at(0, 0), at(third / 2 - 1, 0), at(third / 2 + 1, 1000), at(middle, 2000), at(width - 1, 3000),
                 at(width / 6.0, 1000), at(width * 5 / 6.0, 3000), at(third + 1, 1000)}) {
    Press(*frm, 1, c.x);
    Release(*frm, 1, c.x);
    EXPECT_EQ(Position(1), c.ms) << "x " << c.x << " of " << width;
  }
  // Deck 2's bar moves deck 2 only.
  OnDeck(2, "deck.mp3", {}, false);
  Press(*frm, 2, width - 1);
  EXPECT_EQ(Position(2), 3000);
  EXPECT_EQ(Position(1), 1000);  // where the last press above left it
}

// long.ogg is 92 s long, on a bar of 197 pixels (2955 twips): a press
// lands on the second under the pointer all along the bar.
TEST_F(SeekTest, APressOnALongSongLandsOnTheSecondUnderThePointer) {
  OnDeck(1, "long.ogg", {}, false);
  ASSERT_EQ(frm->DeckP1.iProgMax, 92);
  struct Case {
    int pixel;
    qint32 ms;
  };
  // 100 pixels are 1500 twips: 1500 / (2955 / 92) = 46.7 seconds.
  for (Case c : {Case{100, 47000}, Case{190, 89000}, Case{50, 23000}}) {
    Press(*frm, 1, c.pixel);
    Release(*frm, 1, c.pixel);
    EXPECT_EQ(Position(1), c.ms) << "pixel " << c.pixel;
  }
}

TEST_F(SeekTest, ADragFollowsThePointerAndIsHeldToTheSongOutsideTheBar) {
  OnDeck(1);
  const int middle = frm->picSongProgress(0).width() / 2 + 1;  // just past 1.5 s
  const int width = frm->picSongProgress(0).width();
  Press(*frm, 1, middle);
  EXPECT_EQ(Position(1), 2000);
  Drag(*frm, 1, -40);
  EXPECT_EQ(Position(1), 0);
  Drag(*frm, 1, width + 40);
  EXPECT_EQ(Position(1), 3000);
  Release(*frm, 1, width + 40);
  Drag(*frm, 1, 0, Qt::NoButton);  // no button held: no seek
  EXPECT_EQ(Position(1), 3000);
}

// tone.wma decodes to 1.486 s; until its decoding ends, its length is the
// file's own estimate, 1.532 s. A bar of 2 whole seconds (the load rounds
// the length it finds, which may be the estimate, so the test sets it) ends
// half a second past the stream's end. The test reads the stream's end once
// the decoding has ended: read sooner, it may be the estimate while the
// press, a moment later, is held to the decoded end.
TEST_F(SeekTest, TheRightEndOfTheBarIsTheStreamsEndNotPastIt) {
  OnDeck(1, "tone.wma", {}, false);
  frm->DeckP1.iProgMax = 2;
  WaitDecoded(player::decks::DeckOf(*frm, 1).bytFile);
  const qint32 length = player::decks::DeckSound(1).FSOUND_Stream_GetLengthMs(modVariables::lngP1Stream);
  ASSERT_LT(length, 2000);
  frm->DeckP1.bCuePreset = true;
  Press(*frm, 1, frm->picSongProgress(0).width() + 10);
  EXPECT_EQ(Position(1), length);
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, length);
}

TEST_F(SeekTest, APressOnAPausedDeckWithItsCueMovesTheCueADragDoesNot) {
  OnDeck(1, "deck.mp3", {}, false);
  const int width = frm->picSongProgress(0).width();
  ASSERT_TRUE(frm->DeckP1.bCueSet);
  ASSERT_FALSE(frm->DeckP1.bCuePreset);
  Press(*frm, 1, width / 2 + 1);  // just past 1.5 s
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 2000);
  Drag(*frm, 1, width - 1);
  EXPECT_EQ(Position(1), 3000);
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 2000);
  Release(*frm, 1, width - 1);
  // Playing, a press moves the position only.
  Play(1);
  Press(*frm, 1, 0);
  EXPECT_EQ(Position(1), 0);
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 2000);
}

TEST_F(SeekTest, NothingMovesWithoutASongWhileALoopPlaysOrWithAnotherButton) {
  const int width = frm->picSongProgress(0).width();
  frm->DeckP1.bCuePreset = true;
  Press(*frm, 1, width / 2);  // nothing loaded since start-up
  EXPECT_EQ(frm->DeckP1.CuePresetTime, 0);
  frm->DeckP1.bCuePreset = false;
  OnDeck(1, "deck.mp3", {}, false);
  const qint32 at = Position(1);
  Press(*frm, 1, width / 2, Qt::RightButton);
  Drag(*frm, 1, width / 2, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(Position(1), at);
  frm->DeckP1.Loop = true;
  Press(*frm, 1, width / 2);
  EXPECT_EQ(Position(1), at);
  frm->DeckP1.Loop = false;
  Press(*frm, 1, width / 2 + 1);  // just past 1.5 s
  EXPECT_EQ(Position(1), 2000);
}

}  // namespace
}  // namespace player_test
