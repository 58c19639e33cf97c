// The Play button of each deck: the start of a stopped deck, pause and
// resume, what a pause does to the keys' lock, and the sound it makes.
#include "player/decks/DeckTest.h"
#include "player/decks/KeyLock.h"
#include "player/decks/PlayPause.h"
#include "support/FifoWatch.h"

namespace player_test {
namespace {

using PlayTest = DeckTest;

controls::Label& PlayButton(player::frmPlayer& frm, int deck) {
  return deck == 1 ? frm.lblPlayer1Play(9) : frm.lblPlayer2Play(11);
}

TEST_F(PlayTest, PlayStateTable) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    // No song: the event only.
    const qsizetype events = Events().size();
    Click(PlayButton(*frm, deck));
    EXPECT_EQ(Events().mid(events).filter(QStringLiteral(" Play")).size(), 1);
    EXPECT_TRUE(Events().mid(events).join('|').contains(QStringLiteral("Player %1 Play").arg(deck)));
    EXPECT_EQ(d.lngChannel, 0);

    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("clicks.mp3"), false));
    WaitDecoded(d.bytFile);
    const qint32 channel = d.lngChannel;
    // Paused at the cue -> playing from there, without a seek.
    Engine(deck).Stream_SetTime(d.lngStream, 300);
    Click(PlayButton(*frm, deck));
    EXPECT_FALSE(Paused(deck, channel));
    RenderMs(deck, 100);
    EXPECT_NEAR(Time(deck, d.lngStream), 400, 2);
    // Playing -> paused where it stands; the channel stays.
    Click(PlayButton(*frm, deck));
    EXPECT_TRUE(Paused(deck, channel));
    EXPECT_EQ(d.lngChannel, channel);
    RenderMs(deck, 100);
    EXPECT_NEAR(Time(deck, d.lngStream), 400, 2);
    // Stopped -> a new stream from the song's start.
    deck == 1 ? player::decks::StopPlayer1(*frm, true) : player::decks::StopPlayer2(*frm, true);
    ASSERT_EQ(d.lngStream, 0);
    Click(PlayButton(*frm, deck));
    ASSERT_NE(d.lngStream, 0);
    EXPECT_FALSE(Paused(deck, d.lngChannel));
    EXPECT_EQ(Time(deck, d.lngStream), 0);
  }
}

// The start of a stopped deck is heard from its cue, at the deck's volume,
// from the very first sample: never the song's start, never full volume.
TEST_F(PlayTest, StartSoundsFromTheCueAtTheDeckVolume) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("clicks.mp3"), false));
  WaitDecoded(d.bytFile);
  player::decks::StopPlayer1(*frm, true);
  // A cue confirmed on the stopped deck, just before the click at 500 ms.
  d.s.bCueSet = true;
  d.s.CuePresetTime = 480;
  modVariables::iP1Volume = 64;
  Click(PlayButton(*frm, 1));
  WaitDecoded(d.bytFile);
  // The click (0.9 at full volume) sounds 20 ms in, at a quarter of its level.
  EXPECT_LT(Peak(RenderMs(1, 15)), 0.02f);
  const float click = Peak(RenderMs(1, 45));
  EXPECT_GT(click, 0.15f);
  EXPECT_LT(click, 0.3f);
  EXPECT_EQ(Engine(1).GetVolume(d.lngChannel), 64);
  EXPECT_FALSE(d.s.bKeyStopPressed);
  EXPECT_FLOAT_EQ(d.s.iKeyStopTimer, 4);
}

TEST_F(PlayTest, PausingFreesTheKeysForTheSongAndAMouseClickEndsAccordingly) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 2);
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, Song("deck.mp3"), false));
  // A click that starts the deck: the release frees the keys for now only.
  modVariables::bP2Locked = true;
  Click(PlayButton(*frm, 2));
  EXPECT_FALSE(modVariables::bP2Locked);
  EXPECT_FALSE(modVariables::bP2Unlocked);
  // A click that pauses it: freed for the rest of the song.
  player::decks::SetKeyLock(*frm, 2, true, false);
  EXPECT_EQ(ButtonPicture(152), 211);
  Click(PlayButton(*frm, 2));
  EXPECT_TRUE(Paused(2, d.lngChannel));
  EXPECT_FALSE(modVariables::bP2Locked);
  EXPECT_TRUE(modVariables::bP2Unlocked);
  EXPECT_EQ(ButtonPicture(152), 209);
}

TEST_F(PlayTest, StartingMovesOnlyItsOwnDeckOffThePreviewOutputs) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  player::decks::StopPlayer1(*frm, true);
  frm->cboSongInfo(1).setListIndex(0);
  frm->cboSongInfo(3).setListIndex(2);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(frm->cboSongInfo(1).ListIndex(), 1);
  EXPECT_EQ(frm->cboSongInfo(3).ListIndex(), 2);
}

TEST_F(PlayTest, AStreamThatWillNotOpenIsReportedAndTriedAgainOnTheNextPress) {
  // A song whose bytes no decoder takes, on a deck that has been stopped.
  frm->DeckP1.sFilename = Song("garbage.mp3", "garbage.wma");
  for (int press = 1; press <= 2; ++press) {
    Click(PlayButton(*frm, 1));
    EXPECT_EQ(modVariables::lngP1Stream, 0);
    EXPECT_EQ(modVariables::lngP1Channel, 0);
    const auto texts = MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("There was an error playing the song!")), press);
  }
}

TEST_F(PlayTest, PauseCompletesAPitchReturnAtOnceAndRestsALitBeatLight) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  Click(PlayButton(*frm, 1));
  frm->DeckP1.bPitchReturn = true;
  frm->picBeatLights(0).setPicture(frm->imgTimerPics.ListImages(20).Picture);
  frm->DeckP1.bBeatSet = true;
  frm->TimerBeatP1.setInterval(500);
  frm->TimerBeatP1.setEnabled(true);
  Click(PlayButton(*frm, 1));
  EXPECT_FALSE(frm->DeckP1.bPitchReturn);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, 44100 - 1300);
  // Deck 2 has no channel: the light rests and the tapped beat goes.
  EXPECT_EQ(frm->picBeatLights(0).Picture().Number(), 18);
  EXPECT_FALSE(frm->DeckP1.bBeatSet);
  EXPECT_FALSE(frm->TimerBeatP1.Enabled());
}

TEST_F(PlayTest, PauseWithTheOtherDeckLoadedBeatsInStepWithIt) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, Song("deck.mp3", "two.mp3"), false));
  Click(PlayButton(*frm, 1));
  frm->DeckP1.bBeatSet = true;
  frm->picBeatLights(1).setPicture(frm->imgTimerPics.ListImages(21).Picture);
  Click(PlayButton(*frm, 1));
  EXPECT_EQ(frm->picBeatLights(0).Picture().Number(), 21);
  EXPECT_TRUE(frm->DeckP1.bBeatSet);
  EXPECT_TRUE(frm->TimerBeatP1.Enabled());
  EXPECT_TRUE(frm->TimerBeatP2.Enabled());
}

// Play on a stopped deck reads its song again by name. A FIFO put in the
// song's place since is no song: the window never waits on it, and no
// stream starts.
TEST_F(PlayTest, AFifoInAStoppedSongsPlaceNeitherHangsNorPlays) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  const QString song = Song("clicks.mp3");
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, song, false));
  WaitDecoded(d.bytFile);
  player::decks::StopPlayer1(*frm, true);
  ASSERT_EQ(d.lngStream, 0);
  ASSERT_TRUE(QFile::remove(song));
  testing_support::FifoWatch fifo(song);
  Click(PlayButton(*frm, 1));
  EXPECT_FALSE(fifo.Waited());
  EXPECT_EQ(d.lngStream, 0);
}

}  // namespace
}  // namespace player_test
