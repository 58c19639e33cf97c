// The Auto-DJ's 400 ms tick on the manual output: the medium fade's
// timeline at the default times, Auto-Fade's run from a full fader, the
// headphone warnings and switch-off, and the Player Options rows that the
// Auto-DJ refuses.
#include "player/autodj/AutoDJTest.h"
#include "player/decks/Deck.h"

namespace player_test {
namespace {

class TimerTest : public AutoDJTest {
 protected:
  // Deck 1's remaining whole seconds as the tick counts them.
  long Remaining1() {
    const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
    return std::lround(Engine(1).Stream_GetLengthMs(d.lngStream) / 1000.0) -
           std::lround(Engine(1).Stream_GetTime(d.lngStream) / 1000.0);
  }
  // Both decks hold a 25 s song, a list and a Library to draw from.
  void TwoDecks() {
    AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
    AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
    ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3", "first.mp3")));
    ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "second.mp3")));
  }
  // A row of a deck's Player Options menu, chosen as the DJ chooses it.
  void Options(int deck, int row) {
    ClickButton(*frm, deck == 1 ? 122 : 123);
    ASSERT_TRUE(frm->picFXMenu(deck == 1 ? 4 : 5).Visible());
    ClickOn(frm->lblFXLabel(row));
  }
  bool OptionsShown(int deck) { return frm->picFXMenu(deck == 1 ? 4 : 5).Visible(); }
  void Play(int deck) { Click(deck == 1 ? frm->lblPlayer1Play(9) : frm->lblPlayer2Play(11)); }
  void Seek(int deck, int ms) { Engine(deck).Stream_SetTime(player::decks::DeckOf(*frm, deck).lngStream, ms); }
  void Tick() { player::autodj::TimerAutoDJ_Timer(*frm); }
  int Volume(int deck) {
    return Engine(deck).GetVolume(deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel);
  }
};

// FADETIME 20, FADEPLAY 10, "Med": the fade starts at 20 remaining seconds
// one step (9) from the centre, deck 2 starts at 10, and the 29th tick of
// the fade reaches 255, where the fast tick pauses deck 1 at its cue with
// its song not yet over and puts the crossfader next to the centre.
TEST_F(TimerTest, TheMediumFadeStartsAtTwentyStartsDeckTwoAtTenAndEndsAtItsTwentyNinthTick) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "incoming.mp3")));
  ASSERT_EQ(modVariables::iFadeTime, 20);
  ASSERT_EQ(modVariables::iFadePlay, 10);
  frm->cboSongInfo(7).setListIndex(1);
  modVariables::iCrossSpeed = frm->cboSongInfo(7).ListIndex();
  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);

  long fadeTicks = 0, remainingAtStart = -1, remainingAtDeck2 = -1;
  int firstStep = 0, lastStep = 0;
  bool handedOver = false;
  Run(17, [&] {
    if (handedOver) return;
    const bool autoTick = slice_ % 40 == 0;
    if (autoTick && modVariables::bFadeToP2) {
      if (++fadeTicks == 1) {
        remainingAtStart = Remaining1();
        firstStep = modVariables::iCrossfade;
      }
      lastStep = modVariables::iCrossfade;
    }
    if (remainingAtDeck2 < 0 && Playing(2)) remainingAtDeck2 = Remaining1();
    if (fadeTicks > 0 && !modVariables::bFadeToP2) handedOver = true;
  });

  EXPECT_EQ(remainingAtStart, 20);
  EXPECT_EQ(firstStep, 9);
  EXPECT_EQ(remainingAtDeck2, 10);
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(fadeTicks, 29);
  EXPECT_EQ(lastStep, 255);
  const player::decks::Deck d1 = player::decks::DeckOf(*frm, 1);
  EXPECT_TRUE(Paused(1, d1.lngChannel));
  EXPECT_EQ(Time(1, d1.lngStream), std::lround(d1.s.CuePresetTime));
  EXPECT_TRUE(Playing(2));
  EXPECT_EQ(frm->iCrossfadeX, 1 - 30);
  EXPECT_TRUE(modVariables::bAutoDJNextPending);
  EXPECT_EQ(modVariables::iAutoDJNextPlayer, 1);
}

// "Crossfade to Player 2" from deck 2's options while deck 1 has 24 s to
// go: the fade runs at once, and deck 2 starts FADETIME - FADEPLAY seconds
// later, as it would after a fade the Auto-DJ started itself.
TEST_F(TimerTest, AHandCrossfadeStartsTheIncomingDeckAsLongAfterTheClickAsAnAutomaticOne) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "incoming.mp3")));
  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  Run(1);
  const long atClick = Remaining1();
  ASSERT_GT(atClick, modVariables::iFadeTime);
  ClickButton(*frm, 123);  // deck 2's Player Options
  ClickOn(frm->lblFXLabel(18));
  EXPECT_TRUE(modVariables::bFadeToP2);
  long atDeck2 = -1;
  Run(12, [&] {
    if (atDeck2 < 0 && Playing(2)) atDeck2 = Remaining1();
  });
  EXPECT_EQ(atDeck2, atClick - (modVariables::iFadeTime - modVariables::iFadePlay));
  EXPECT_GT(modVariables::iCrossfade, 0);
}

// Auto-Fade from a full fader with the crossfader in the centre: 51 ticks,
// with Auto-DJ off; the deck then waits paused at its cue with its fader
// and volume back at 255.
TEST_F(TimerTest, AutoFadeRunsFiftyOneTicksAndLeavesTheDeckAtItsCueAtFullVolume) {
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3")));
  Click(frm->lblPlayer1Play(9));
  ASSERT_EQ(modVariables::iP1Fader, 255);
  ClickButton(*frm, 122);  // deck 1's Player Options
  ASSERT_TRUE(frm->picFXMenu(4).Visible());
  ClickOn(frm->lblFXLabel(11));
  EXPECT_FALSE(frm->picFXMenu(4).Visible());
  ASSERT_TRUE(frm->bAutoFade);
  for (int tick = 1; tick <= 50; ++tick) player::autodj::TimerAutoDJ_Timer(*frm);
  EXPECT_TRUE(frm->bAutoFade);
  EXPECT_EQ(modVariables::iP1Fader, 5);
  player::autodj::TimerAutoDJ_Timer(*frm);
  EXPECT_FALSE(frm->bAutoFade);
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  EXPECT_TRUE(Paused(1, d.lngChannel));
  EXPECT_EQ(Time(1, d.lngStream), std::lround(d.s.CuePresetTime));
  EXPECT_EQ(modVariables::iP1Fader, 255);
  EXPECT_EQ(modVariables::iP1Volume, 255);
}

// Auto-Fade is the Auto-DJ's to refuse while it mixes, even on a deck that
// plays: the deck's own text, the menu closed, and no fade after it.
TEST_F(TimerTest, AutoFadeIsRefusedWhileAutoDJIsOn) {
  struct Case {
    int deck, row;
    const char* said;
  };
  const Case cases[] = {{1, 11, "Cannot Auto-Fade. Auto-DJ is enabled or the song is not playing!"},
                        {2, 17, "Cannot Auto-Fade. Auto-DJ is enabled or the song is not playing"}};
  TwoDecks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    if (Playing(3 - c.deck)) Play(3 - c.deck);  // paused
    Play(c.deck);
    ASSERT_TRUE(Playing(c.deck));
    if (!modVariables::bAutoDJ) ToggleAutoDJ();
    ASSERT_TRUE(modVariables::bAutoDJ);
    messages.clear();
    Options(c.deck, c.row);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{c.said});
    EXPECT_FALSE(OptionsShown(c.deck));
    EXPECT_FALSE(frm->bAutoFade);
    for (int tick = 0; tick < 5; ++tick) Tick();
    EXPECT_EQ(c.deck == 1 ? modVariables::iP1Fader : modVariables::iP2Fader, 255);
    EXPECT_TRUE(Playing(c.deck));
  }
}

// "Crossfade to Player N" only starts a fade towards a paused deck while
// the Auto-DJ is on and no fade runs; otherwise it says so and changes
// nothing.
TEST_F(TimerTest, CrossfadeRefusalsChangeNothing) {
  struct Case {
    const char* name;
    bool autoDJ, fadeRuns;
    int to, row;
  };
  const Case cases[] = {{"to the playing deck", true, false, 1, 12},
                        {"with Auto-DJ off", false, false, 2, 18},
                        {"while a fade runs", true, true, 2, 18}};
  TwoDecks();
  Play(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (modVariables::bAutoDJ != c.autoDJ) ToggleAutoDJ();
    ASSERT_EQ(modVariables::bAutoDJ, c.autoDJ);
    if (c.fadeRuns) Options(2, 18);
    const bool to1 = modVariables::bFadeToP1, to2 = modVariables::bFadeToP2;
    ASSERT_EQ(to2, c.fadeRuns);
    const int step = modVariables::iAutoDJFadeStep;
    messages.clear();
    Options(c.to, c.row);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"Cannot crossfade right now!"});
    EXPECT_FALSE(OptionsShown(c.to));
    EXPECT_EQ(modVariables::bFadeToP1, to1);
    EXPECT_EQ(modVariables::bFadeToP2, to2);
    EXPECT_EQ(modVariables::iAutoDJFadeStep, step);
  }
}

// Turn Off in the middle of a fade: the crossfader and both decks stay as
// they are, and the incoming deck is not started when its time comes.
TEST_F(TimerTest, TurnOffMidFadeLeavesCrossfaderAndDecksAsTheyAre) {
  TwoDecks();
  Play(1);
  ToggleAutoDJ();
  Options(2, 18);
  ASSERT_TRUE(modVariables::bFadeToP2);
  Run(2);
  ASSERT_GT(modVariables::iCrossfade, 0);
  ASSERT_FALSE(Playing(2));
  const int crossfade = modVariables::iCrossfade;
  const double knob = frm->iCrossfadeX;
  const int deck1 = Volume(1), deck2 = Volume(2);
  messages.clear();
  ToggleAutoDJ();
  EXPECT_FALSE(modVariables::bAutoDJ);
  EXPECT_FALSE(modVariables::bFadeToP1 || modVariables::bFadeToP2);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Auto-DJ disabled"});
  EXPECT_EQ(Shows(*frm, 125), "imgTimerPics:69");
  // Past the time the fade would have started deck 2.
  Run(14);
  EXPECT_TRUE(Playing(1));
  EXPECT_FALSE(Playing(2));
  EXPECT_EQ(modVariables::iCrossfade, crossfade);
  EXPECT_EQ(frm->iCrossfadeX, knob);
  EXPECT_EQ(Volume(1), deck1);
  EXPECT_EQ(Volume(2), deck2);
}

// A deck the DJ paused near its end, away from its cue, starts the fade
// towards the deck that plays, as a playing one would. The fade waits for
// the paused deck: once it plays on, the fade ends there, the deck goes
// back to its cue and then gets the next song.
TEST_F(TimerTest, ADeckPausedNearItsEndStartsAFadeThatWaitsForItToPlayOn) {
  TwoDecks();
  frm->cboSongInfo(7).setListIndex(2);  // Fast: 17 ticks to the end
  modVariables::iCrossSpeed = frm->cboSongInfo(7).ListIndex();
  frm->cboSongInfo(6).setListIndex(1);  // from the top
  Play(2);
  Seek(2, 10000);  // 15 s left
  Play(2);         // paused by hand
  ASSERT_FALSE(Playing(2));
  Play(1);         // 25 s left
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  messages.clear();

  Tick();
  EXPECT_TRUE(modVariables::bFadeToP1);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Crossfading to Player 1..."});
  Run(8);
  EXPECT_LE(modVariables::iCrossfade, -255);
  EXPECT_TRUE(modVariables::bFadeToP1);
  EXPECT_TRUE(Playing(1));
  EXPECT_FALSE(Playing(2));

  Play(2);
  Run(0.1);
  EXPECT_FALSE(modVariables::bFadeToP1);
  const player::decks::Deck d2 = player::decks::DeckOf(*frm, 2);
  EXPECT_TRUE(Paused(2, d2.lngChannel));
  EXPECT_EQ(Time(2, d2.lngStream), 0);
  EXPECT_TRUE(Playing(1));
  Run(3.5);
  EXPECT_EQ(player::decks::DeckOf(*frm, 2).s.sFilename, TempFolder() + "list1.mp3");
}

// The deck that must come in next is on the headphones: one warning (one
// flag for both decks) once the other song has FADETIME + 40 seconds left,
// another only after the headphones went off and on again, and at FADETIME
// the Auto-DJ switches itself off instead of fading.
TEST_F(TimerTest, TheIncomingDeckOnTheHeadphonesIsWarnedOfAndThenSwitchesAutoDJOff) {
  OwnDevices();
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  for (int ending : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "deck " << ending << " ending");
    const int cued = 3 - ending;
    const QString warning = QStringLiteral(
        "Turn off P%1 Headphones soon!\r\nAuto-DJ needs to cross-fade\r\nAuto-DJ will be disabled soon!").arg(cued);
    for (int deck : {1, 2}) player::decks::UnloadPlayer(*frm, deck);
    // 92 s on the ending deck; 25 s on the other, more than FADETIME.
    ASSERT_TRUE(LoadDeck(ending, Song("long.ogg", QStringLiteral("long%1.ogg").arg(ending))));
    ASSERT_TRUE(LoadDeck(cued, Song("song25s.mp3", QStringLiteral("short%1.mp3").arg(cued))));
    Play(ending);
    ToggleAutoDJ();
    ASSERT_TRUE(modVariables::bAutoDJ);
    ClickButton(*frm, cued == 1 ? 153 : 154);  // the incoming deck cued
    ASSERT_TRUE(cued == 1 ? modVariables::bHPOnP1 : modVariables::bHPOnP2);
    messages.clear();

    Seek(ending, 30400);  // 62 s left
    Tick();
    EXPECT_TRUE(MessageTexts().empty());
    Seek(ending, 32000);  // 60 s left
    Tick();
    Tick();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{warning});
    ClickButton(*frm, cued == 1 ? 153 : 154);
    ClickButton(*frm, cued == 1 ? 153 : 154);
    ASSERT_TRUE(cued == 1 ? modVariables::bHPOnP1 : modVariables::bHPOnP2);
    Tick();
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{warning, warning}));

    messages.clear();
    Seek(ending, 72000);  // 20 s left
    Tick();
    EXPECT_FALSE(modVariables::bAutoDJ);
    EXPECT_EQ(MessageTexts(),
              (std::vector<QString>{"Auto-DJ disabled",
                                    QStringLiteral("Auto-DJ cannot crossfade because P%1 Headphones are "
                                                   "on!\r\nAuto-DJ has been disabled!").arg(cued)}));
    EXPECT_FALSE(modVariables::bFadeToP1 || modVariables::bFadeToP2);
    EXPECT_TRUE(Playing(ending));
    ClickButton(*frm, cued == 1 ? 153 : 154);  // the headphones off again
  }
}

}  // namespace
}  // namespace player_test
