// The Cue button of each deck: marking, confirming, holding to play from the
// cue, and sending a loop back to its start.
#include "player/decks/DeckTest.h"
#include "player/decks/InUse.h"
#include "player/decks/LoadLoop.h"
#include "player/decks/PlayPause.h"

namespace player_test {
namespace {

using CueTest = DeckTest;

controls::Label& CueButton(player::frmPlayer& frm, int deck) {
  return deck == 1 ? frm.lblPlayer1Stop(3) : frm.lblPlayer2Stop(5);
}

TEST_F(CueTest, CueStateTable) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("clicks.mp3"), false));
    WaitDecoded(d.bytFile);
    // A stop takes the deck to "none"; Play starts it from the song's start.
    deck == 1 ? player::decks::StopPlayer1(*frm, true) : player::decks::StopPlayer2(*frm, true);
    deck == 1 ? player::decks::PlayP1(*frm) : player::decks::PlayP2(*frm);
    WaitDecoded(d.bytFile);
    RenderMs(deck, 700);
    // none -> marked: the position is taken; the deck plays on.
    Click(CueButton(*frm, deck));
    EXPECT_TRUE(d.s.bCuePreset);
    EXPECT_FALSE(d.s.bCueSet);
    EXPECT_NEAR(d.s.CuePresetTime, 700, 2);
    EXPECT_FALSE(Paused(deck, d.lngChannel));
    // While marked, the fast tick holds the deck within 10 ms of the mark.
    for (int i = 0; i < 10; ++i) {
      RenderMs(deck, 5);
      frm->TimerSpectrum_Timer();
    }
    EXPECT_LT(Time(deck, d.lngStream), d.s.CuePresetTime + 10);
    // marked -> set: paused where it stands.
    Click(CueButton(*frm, deck));
    EXPECT_TRUE(d.s.bCueSet);
    EXPECT_FALSE(d.s.bCuePreset);
    EXPECT_TRUE(Paused(deck, d.lngChannel));
    const int parked = Time(deck, d.lngStream);
    EXPECT_NEAR(parked, 700, 12);
    // set: a click does nothing; holding plays from where it stands, letting
    // go puts it back, paused, at the cue.
    const double cue = d.s.CuePresetTime;
    Mouse(CueButton(*frm, deck), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_FALSE(Paused(deck, d.lngChannel));
    EXPECT_TRUE(d.s.bPreview);
    RenderMs(deck, 300);
    d.bLocked = true;
    Mouse(CueButton(*frm, deck), QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_TRUE(Paused(deck, d.lngChannel));
    EXPECT_NEAR(Time(deck, d.lngStream), cue, 1);
    EXPECT_FALSE(d.s.bPreview);
    EXPECT_FALSE(d.bLocked);
    EXPECT_FALSE(d.bUnlocked);
    EXPECT_TRUE(d.s.bCueSet);
  }
  const QStringList events = Events();
  EXPECT_TRUE(events.contains(QStringLiteral("Player 1 Cue")) || events.join('|').contains("Player 1 Cue"));
  EXPECT_TRUE(events.join('|').contains("Player 2 Stop"));
}

TEST_F(CueTest, ClickOnAnEmptyOrStoppedDeckOnlyLogs) {
  Click(CueButton(*frm, 1));
  EXPECT_FALSE(frm->DeckP1.bCuePreset);
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  player::decks::StopPlayer1(*frm, true);
  Click(CueButton(*frm, 1));
  EXPECT_FALSE(frm->DeckP1.bCuePreset);
  EXPECT_FALSE(frm->DeckP1.bCueSet);
}

TEST_F(CueTest, ClickOnALoopingDeckSendsTheLoopBackToItsStartPaused) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 1, Song("loop.mp3"), 1000, 5000));
  WaitDecoded(d.bytFile);
  player::decks::PlayP1(*frm);
  RenderMs(1, 500);
  // Whatever stream is heard, and whatever the cue says.
  for (qint16 active : {1, 2}) {
    SCOPED_TRACE(active);
    d.iLoopStream = active;
    const auto heard = player::decks::ActiveLoopStream(d);
    Engine(1).SetPaused(heard.channel, false);
    Engine(1).Stream_SetTime(heard.stream, 3000);
    Click(CueButton(*frm, 1));
    EXPECT_TRUE(Paused(1, heard.channel));
    EXPECT_EQ(Time(1, heard.stream), 1000);
    EXPECT_EQ(Engine(1).GetVolume(heard.channel), modVariables::iP1Volume);
    EXPECT_FALSE(d.s.bCueSet);
    EXPECT_FALSE(d.s.bCuePreset);
  }
}

}  // namespace
}  // namespace player_test
