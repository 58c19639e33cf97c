// The jog wheel's effect steps: amounts within their peak, the peak
// buttons, the manual brake and the states in which a step does nothing.
#include "player/mixer/FxTest.h"

namespace player_test {
namespace {

using FxAmountTest = FxTest;

TEST_F(FxAmountTest, StepsStayWithinThePeak) {
  LoadDeck(1);
  Play(1);
  ChooseEffect(1, 2);
  for (int i = 0; i < 4; ++i) ClickOn(frm->lblFXSettings(2));  // peak 80
  EXPECT_EQ(Readout(1), "80%");
  Turn(1, 85);
  EXPECT_EQ(Readout(0), "80%");
  EXPECT_EQ(frm->DeckP1.iEchoCurr, 80);
  EXPECT_EQ(frm->iP1EchoPeak, 80);
  Turn(1, -3);
  EXPECT_EQ(Readout(0), "77%");
  // The peak pulled below the amount takes the amount with it.
  for (int i = 0; i < 2; ++i) ClickOn(frm->lblFXSettings(2));
  EXPECT_EQ(Readout(1), "70%");
  EXPECT_EQ(Readout(0), "70%");
  // And never leaves 0 to 100.
  for (int i = 0; i < 30; ++i) ClickOn(frm->lblFXSettings(2));
  EXPECT_EQ(Readout(1), "0%");
  for (int i = 0; i < 30; ++i) ClickOn(frm->lblFXSettings(3));
  EXPECT_EQ(Readout(1), "100%");
  Turn(1, -100);
  EXPECT_EQ(Readout(0), "0%");
}

TEST_F(FxAmountTest, NoStepWhilePausedOrCuedOrWithoutAnEffect) {
  LoadDeck(1);
  ChooseEffect(1, 1);
  Turn(1, 5);  // paused: nothing
  EXPECT_EQ(Readout(0), "0%");
  Play(1);
  modVariables::bHPOnP1 = true;
  player::mixer::ChangeP1FX(*frm, "CW");
  modVariables::bHPOnP1 = false;
  EXPECT_EQ(Readout(0), "0%");
  // Brakes without the manual brake chosen: nothing.
  ChooseEffect(1, 3);
  Turn(1, 5);
  EXPECT_EQ(Readout(0), "0%");
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 44100);
}

// The worked example: 90 steps to 21,600 Hz, the 98th stops the deck.
TEST_F(FxAmountTest, ManualBrakeRunsTheDeckDown) {
  LoadDeck(1);
  LoadDeck(2);
  Play(1);
  ChooseEffect(1, 3);
  ClickOn(frm->lblFXSettings(4));
  ASSERT_EQ(TimerPicture(1), 42);
  Turn(1, 89);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 44100 - 89 * 250);
  EXPECT_EQ(Readout(0), "89%");
  Turn(1, 1);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 21600);
  EXPECT_EQ(Readout(0), "90%");
  Turn(1, -1);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 21850);
  Turn(1, 8);
  EXPECT_EQ(Readout(0), "97%");
  EXPECT_NE(Channel(1), 0);
  Turn(1, 1);
  EXPECT_EQ(Channel(1), 0);  // stopped at 98
  EXPECT_FALSE(frm->DeckP1.bControlsOff);
  EXPECT_EQ(Readout(0), "0%");
}

TEST_F(FxAmountTest, ManualBrakeBackToZeroAndOffRestoresNormalSpeed) {
  LoadDeck(1);
  Play(1);
  Engine(1).SetFrequency(Channel(1), 45000);  // a pitch of its own
  ChooseEffect(1, 3);
  ClickOn(frm->lblFXSettings(4));
  Turn(1, 4);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 44000);
  Turn(1, -4);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 44100);
  Turn(1, 2);
  ClickOn(frm->lblFXSettings(4));  // manual brake off
  EXPECT_EQ(TimerPicture(1), 41);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), 44100);
  EXPECT_EQ(Readout(0), "0%");
  EXPECT_EQ(Readout(6), "None Sel.");
}

// With a peak under 98 the brake never stops the deck; it slows it to
// 1,000 Hz and no further, however far the wheel turns.
TEST_F(FxAmountTest, ManualBrakeStopsFallingAtItsFloor) {
  LoadDeck(1);
  Play(1);
  ChooseEffect(1, 1);
  for (int i = 0; i < 10; ++i) ClickOn(frm->lblFXSettings(2));  // peak 50
  ChooseEffect(1, 3);
  ClickOn(frm->lblFXSettings(4));
  Turn(1, 180);
  EXPECT_EQ(Readout(0), "50%");
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), player::mixer::kBrakeFloorHz);
  EXPECT_NE(Channel(1), 0);
  Turn(1, -1);
  EXPECT_EQ(Engine(1).GetFrequency(Channel(1)), player::mixer::kBrakeFloorHz + 250);
}

TEST_F(FxAmountTest, BrakeOnAnEmptyDeckIsRefused) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    messages.clear();
    // The panel as a manual brake leaves it, on a deck that has been stopped.
    LoadDeck(deck);
    Play(deck);
    ChooseEffect(deck, 3);
    ClickOn(frm->lblFXSettings(deck == 1 ? 4 : 11));
    frm->picFXSettings(deck == 1 ? 0 : 3).setPicture(frm->imgTimerPics.ListImages(deck == 1 ? 39 : 46).Picture);
    frm->picFXSettings(deck == 1 ? 1 : 4).setPicture(frm->imgTimerPics.ListImages(deck == 1 ? 42 : 49).Picture);
    deck == 1 ? player::decks::UnloadPlayer(*frm, 1) : player::decks::UnloadPlayer(*frm, 2);
    frm->lblFXSettings(deck == 1 ? 0 : 13).setCaption("12%");
    deck == 1 ? player::mixer::ChangeP1FX(*frm, "CW") : player::mixer::ChangeP2FX(*frm, "CW");
    EXPECT_EQ(Readout(deck == 1 ? 0 : 13), "12%");
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], deck == 1 ? "You must have a song loaded in Player 2 and Paused!"
                                           : "You must have a song loaded in Player 1 and Paused!");
  }
}

}  // namespace
}  // namespace player_test
