// The two views of a deck's face, and what differs between the decks.
#include "player/mixer/FxTest.h"

namespace player_test {
namespace {

using EffectViewTest = FxTest;

// Each deck is turned off, then on, and its transport boxes, play and cue zones and jog picture
// must switch together while the other deck's view stays as it was.
TEST_F(EffectViewTest, ViewMatrix) {
  struct Deck {
    int deck;
    controls::ControlArray<controls::Label>* play;
    controls::ControlArray<controls::Label>* cue;
    int alwaysShownPlay;  // -1: none
    // The jog picture frames expected with the controls off and on; they differ per deck, 9 and 1
    // for deck 1, 13 and 5 for deck 2.
    int off, on;
  };
  const Deck decks[] = {{1, &frm->lblPlayer1Play, &frm->lblPlayer1Stop, -1, 9, 1},
                        {2, &frm->lblPlayer2Play, &frm->lblPlayer2Stop, 8, 13, 5}};
  for (const Deck& d : decks) {
    SCOPED_TRACE(d.deck);
    // Zero-based index into the paired control arrays: deck 1 uses 0, deck 2 uses 1.
    const int i = d.deck - 1;
    const bool one = d.deck == 1;
    // The effect menu is opened first so the turn-off can be seen closing it.
    frm->picFXMenu(i).show();
    one ? player::mixer::TurnOffPlayer1Controls(*frm) : player::mixer::TurnOffPlayer2Controls(*frm);
    for (controls::PictureBox* box : {&frm->picSongProg(i), &frm->picPlayerTimes(i), &frm->picBPM(i),
                                      &frm->picPlayerStatus(i)})
      EXPECT_FALSE(box->Visible());
    // With the controls off, deck 2 keeps play zone 8 shown; deck 1's -1 matches no index, so all
    // its play zones must hide.
    d.play->Each([&](int index, controls::Label& zone) { EXPECT_EQ(zone.Visible(), index == d.alwaysShownPlay) << index; });
    d.cue->Each([](int index, controls::Label& zone) { EXPECT_FALSE(zone.Visible()) << index; });
    EXPECT_EQ(JogFrame(d.deck), d.off);
    EXPECT_TRUE(frm->DeckP1.bControlsOff == one || frm->DeckP2.bControlsOff == !one);
    EXPECT_FALSE(frm->picFXMenu(i).Visible());
    // The other deck keeps its view.
    EXPECT_TRUE(frm->picSongProg(1 - i).Visible());

    // Both brake-type menus open; turning on closes deck 2's only.
    frm->picFXMenu(2).show();
    frm->picFXMenu(3).show();
    // The switched deck's first settings panel, 0 or 3, is opened so the turn-on can be seen
    // hiding it.
    frm->picFXSettings(one ? 0 : 3).show();
    one ? player::mixer::TurnOnPlayer1Controls(*frm) : player::mixer::TurnOnPlayer2Controls(*frm);
    for (controls::PictureBox* box : {&frm->picSongProg(i), &frm->picPlayerTimes(i), &frm->picBPM(i),
                                      &frm->picPlayerStatus(i)})
      EXPECT_TRUE(box->Visible());
    d.play->Each([](int index, controls::Label& zone) { EXPECT_TRUE(zone.Visible()) << index; });
    d.cue->Each([](int index, controls::Label& zone) { EXPECT_TRUE(zone.Visible()) << index; });
    EXPECT_EQ(JogFrame(d.deck), d.on);
    EXPECT_FALSE(frm->picFXSettings(one ? 0 : 3).Visible());
    EXPECT_TRUE(frm->picFXMenu(2).Visible());
    // Menu 3 stays open after deck 1 is turned on and closes after deck 2 is turned on; menu 2
    // stays open for both.
    EXPECT_EQ(frm->picFXMenu(3).Visible(), one);
    // Both menus are closed again so the next deck's pass starts from the same state.
    frm->picFXMenu(2).hide();
    frm->picFXMenu(3).hide();
  }
}

// A switch logs its line on every call, even when the view is already in that state.
TEST_F(EffectViewTest, SwitchesWriteTheirLineEachTime) {
  player::mixer::TurnOffPlayer1Controls(*frm);
  player::mixer::TurnOffPlayer1Controls(*frm);
  EXPECT_EQ(Events().count("Turn Off Player 1 Controls"), 2);
  player::mixer::TurnOnPlayer1Controls(*frm);
  // Already in the transport view: only the line.
  frm->picFXSettings(0).show();
  // Jog frame 3 and an open settings panel must survive a second turn-on, so nothing but the log
  // line changes.
  frm->picJog(0).setPicture(frm->imgJog.ListImages(3).Picture);
  player::mixer::TurnOnPlayer1Controls(*frm);
  EXPECT_EQ(Events().count("Turn On Player 1 Controls"), 2);
  EXPECT_TRUE(frm->picFXSettings(0).Visible());
  EXPECT_EQ(JogFrame(1), 3);
}

TEST_F(EffectViewTest, PanelsStandWhereEachDeckHasThem) {
  LoadDeck(1);
  LoadDeck(2);
  ChooseEffect(1, 1);
  ChooseEffect(2, 1);
  // Expected places with a tolerance of 15: boxes 0 to 2 belong to deck 1, boxes 3 to 5 to deck 2.
  const struct {
    int box;
    double left, top, width, height;
  } places[] = {{0, 1215, 7695, 1770, 465},   {1, 795, 8130, 2625, 1530},   {2, 1200, 9510, 1860, 765},
                {3, 12220, 7705, 1770, 465},  {4, 11815, 8180, 2625, 1470}, {5, 12195, 9505, 1860, 765}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.box);
    const controls::PictureBox& box = frm->picFXSettings(p.box);
    EXPECT_NEAR(box.Left(), p.left, 15);
    EXPECT_NEAR(box.Top(), p.top, 15);
    EXPECT_NEAR(box.Width(), p.width, 15);
    EXPECT_NEAR(box.Height(), p.height, 15);
  }
  // Read-outs 0 and 13 are the current read-outs of deck 1 and deck 2.
  EXPECT_NEAR(frm->lblFXSettings(0).Top(), 375, 15);
  EXPECT_NEAR(frm->lblFXSettings(13).Top(), 420, 15);
  // Playing on in either view.
  Play(1);
  // Neither the song-info click nor the effect-label click may pause the playing deck.
  ClickOn(frm->lblSongInfo(6));
  ClickOn(frm->lblFXLabel(0));
  EXPECT_FALSE(Paused(1));
}

TEST_F(EffectViewTest, ReselectingReloadsTheStoredAmounts) {
  LoadDeck(1);
  Play(1);
  ChooseEffect(1, 1);
  Turn(1, 3);
  EXPECT_EQ(Readout(0), "3%");
  EXPECT_EQ(frm->DeckP1.iFlangerCurr, 3);
  ClickOn(frm->lblFXSettings(2));  // peak minus, not yet stored by a step
  EXPECT_EQ(Readout(1), "95%");
  ChooseEffect(1, 2);  // echo: its own amounts
  EXPECT_EQ(Readout(0), "0%");
  EXPECT_EQ(Readout(1), "100%");
  ChooseEffect(1, 1);
  // The flanger's 3% comes back, but its peak reads 100% again because the 95% was never stored by
  // a step.
  EXPECT_EQ(Readout(0), "3%");
  EXPECT_EQ(Readout(1), "100%");
  // Brakes keep the peak read-out of the last effect and start at 0%.
  ClickOn(frm->lblFXSettings(2));
  ChooseEffect(1, 3);
  EXPECT_EQ(Readout(0), "0%");
  EXPECT_EQ(Readout(1), "95%");
  // Choosing a brake hides the peak read-out and shows brake-type label 6.
  EXPECT_FALSE(frm->lblFXSettings(1).Visible());
  EXPECT_TRUE(frm->lblFXSettings(6).Visible());
}

TEST_F(EffectViewTest, DropOnAnEffectViewBringsTheTransportBack) {
  LoadDeck(1);
  ChooseEffect(1, 1);
  ASSERT_TRUE(frm->DeckP1.bControlsOff);
  AddRow(frm->lvwFull(), Song("deck.mp3", "other.mp3"));
  Select(frm->lvwFull(), 1);
  // The drop must be accepted; loading the dropped song leaves the effect view and shows the
  // transport view again.
  ASSERT_TRUE(Drop(frm->lvwFull(), frm->picJog(0)));
  EXPECT_FALSE(frm->DeckP1.bControlsOff);
  EXPECT_TRUE(frm->picSongProg(0).Visible());
}

}  // namespace
}  // namespace player_test
