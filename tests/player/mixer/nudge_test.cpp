// The pitch buttons beside the sliders, pressed with real pointer events:
// the arrows bend a deck's rate while held and put it back on release; the
// middle buttons return the deck to normal speed.
#include <functional>

#include "player/decks/Decks.h"
#include "player/mixer/MixerTest.h"

namespace player_test {
namespace {

class NudgeTest : public MixerTest {
 protected:
  controls::PictureBox& Button(int index) { return frm->picPLMenu()(index); }
};

struct NudgeCase {
  int deck;
  float start;
  int button;
  Qt::MouseButton mouse;
  int held;      // the rate while the button is held
  int after;     // and after the release
  double knob;   // the knob after the release
  int pressedLook, releasedLook;
};

TEST_F(NudgeTest, TableOfBends) {
  const NudgeCase cases[] = {
      {1, 44100, 94, Qt::LeftButton, 41100, 44100, 42800, 206, 205},
      {1, 44100, 96, Qt::LeftButton, 47100, 44100, 42800, 204, 203},
      {1, 54000, 96, Qt::LeftButton, 55124, 54000, 52700, 204, 203},
      {2, 35000, 97, Qt::LeftButton, 33075, 35000, 33700, 206, 205},
      {1, 44123.4f, 94, Qt::LeftButton, 41123, 44123, 42823, 206, 205},  // back to the whole rate
      {2, 44100, 97, Qt::RightButton, 41100, 44100, 42800, 206, 205},    // deck 2 takes any button
      {2, 44100, 99, Qt::MiddleButton, 47100, 44100, 42800, 204, 203},
      {1, 44100, 94, Qt::RightButton, 44100, 44100, 42800, 205, 205},    // deck 1: the left only
      {1, 44100, 96, Qt::RightButton, 44100, 44100, 42800, 203, 203},
  };
  LoadDeck(1);
  LoadDeck(2);
  for (const NudgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " from " << c.start);
    PitchTo(c.deck - 1, c.start);
    Press(Button(c.button), {3, 3}, c.mouse);
    EXPECT_EQ(Hz(c.deck), c.held);
    EXPECT_EQ(Button(c.button).Picture().Number(), c.pressedLook);
    Release(Button(c.button), {3, 3}, c.mouse);
    EXPECT_EQ(Hz(c.deck), c.after);
    EXPECT_DOUBLE_EQ(c.deck == 1 ? frm->iP1PitchY : frm->iP2PitchY, c.knob);
    EXPECT_EQ(Button(c.button).Picture().Number(), c.releasedLook);
  }
}

// A press that bent nothing has nothing to put back: neither the other
// deck's rate nor a rate from before the deck's song.
TEST_F(NudgeTest, ReleaseRestoresOnlyItsOwnBend) {
  LoadDeck(1);
  LoadDeck(2);
  PitchTo(0, 46000);
  PitchTo(1, 35000);
  Press(Button(97), {3, 3});
  Release(Button(97), {3, 3});
  ASSERT_EQ(Hz(2), 35000);
  // A right click on deck 1's arrow neither bends nor restores deck 2's rate.
  ClickAt(Button(94), {3, 3}, Qt::RightButton);
  EXPECT_EQ(Hz(1), 46000);
  ClickAt(Button(96), {3, 3}, Qt::RightButton);
  EXPECT_EQ(Hz(1), 46000);
  // The release of a second press after the first release puts back nothing stale.
  Release(Button(99), {3, 3});
  EXPECT_EQ(Hz(2), 35000);
}

TEST_F(NudgeTest, PressOnAnEmptyDeckThenALoadLeavesTheNewSongAtNormalSpeed) {
  LoadDeck(1);
  Press(Button(99), {3, 3});
  EXPECT_EQ(Button(99).Picture().Number(), 204);
  LoadDeck(2);
  Release(Button(99), {3, 3});
  EXPECT_EQ(Hz(2), 44100);
  EXPECT_DOUBLE_EQ(frm->iP2PitchY, 42800);
  EXPECT_EQ(Button(99).Picture().Number(), 203);
}

// A new song or a stop while an arrow is held ends the bend: the release
// does not bring back the rate the previous song was bent from. A reset
// alone does not end it: the release puts back the rate at the press.
TEST_F(NudgeTest, ALoadOrAStopEndsTheBendAResetDoesNot) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"load", [&] { LoadDeck(1, QStringLiteral("clicks.mp3")); }},
      {"stop", [&] { player::decks::StopPlayer1(*frm, true); }},
  };
  for (const auto& [name, ending] : endings) {
    SCOPED_TRACE(name);
    LoadDeck(1);
    PitchTo(0, 46000);
    Press(Button(94), {3, 3});
    ASSERT_EQ(Hz(1), 43000);
    ending();
    Release(Button(94), {3, 3});
    EXPECT_DOUBLE_EQ(frm->iP1PitchY, 42800);
    EXPECT_EQ(frm->lblPitch(0).Caption(), "0 %");
  }
  LoadDeck(1);
  PitchTo(0, 46000);
  Press(Button(94), {3, 3});
  ClickAt(Button(95), {3, 3});
  ASSERT_EQ(Hz(1), 44100);
  Release(Button(94), {3, 3});
  EXPECT_EQ(Hz(1), 46000);
}

TEST_F(NudgeTest, BendStopsTheGlideAndWinsOverOtherChanges) {
  LoadDeck(1);
  LoadDeck(2);
  PitchTo(1, 45000);
  frm->DeckP2.bPitchReturn = true;
  Press(Button(97), {3, 3});
  EXPECT_FALSE(frm->DeckP2.bPitchReturn);
  // A pitch key while the arrow is held; then the pointer leaves the
  // button and is let go elsewhere: the rate at the press comes back.
  PitchTo(1, 40000);
  Drag(Button(97), {300, 300});
  Release(Button(97), {300, 300});
  EXPECT_EQ(Hz(2), 45000);
  EXPECT_FALSE(frm->DeckP2.bPitchReturn);
}

TEST_F(NudgeTest, MiddleButtonsReturnToNormalSpeed) {
  LoadDeck(1);
  PitchTo(0, 50000);
  frm->DeckP1.bPitchReturn = true;
  Press(Button(95), {3, 3});
  EXPECT_EQ(Button(95).Picture().Number(), 208);
  EXPECT_EQ(Hz(1), 50000);  // the press only shows
  Release(Button(95), {3, 3});
  EXPECT_EQ(Hz(1), 44100);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, 42800);
  EXPECT_FALSE(frm->DeckP1.bPitchReturn);
  EXPECT_EQ(frm->lblPitch(0).Caption(), "0 %");
  EXPECT_EQ(Button(95).Picture().Number(), 207);
  // An empty deck keeps its knob.
  frm->iP2PitchY = 40000;
  ClickAt(Button(98), {3, 3});
  EXPECT_DOUBLE_EQ(frm->iP2PitchY, 40000);
}

// The buttons stand in two columns beside the sliders, clear of each
// other and of the meters, sliders and beat lights around them.
TEST_F(NudgeTest, ButtonsStandClearOfEachOther) {
  std::vector<QWidget*> widgets;
  for (int i = 94; i <= 99; ++i) widgets.push_back(&Button(i));
  for (int i : {0, 1}) {
    widgets.push_back(&frm->picPitch(i));
    widgets.push_back(&frm->lblPitch(i));
    widgets.push_back(&frm->picMeter(i));
    widgets.push_back(&frm->picBeatLights(i));
  }
  for (size_t a = 0; a < widgets.size(); ++a) {
    EXPECT_TRUE(frm->picMainMiddle->rect().contains(widgets[a]->geometry())) << a;
    for (size_t b = a + 1; b < widgets.size(); ++b)
      EXPECT_FALSE(widgets[a]->geometry().intersects(widgets[b]->geometry())) << a << " " << b;
  }
}

}  // namespace
}  // namespace player_test
