// The headphone cue: which deck sounds on which output in every state, the
// buttons' refusals, and what going back to the deck restores.
#include "player/autodj/CrossfadeFlags.h"
#include "player/decks/DeckTest.h"
#include "player/decks/Headphones.h"
#include "player/decks/LoadLoop.h"
#include "player/decks/PlayPause.h"

namespace player_test {
namespace {

class HeadphoneTest : public DeckTest {
 protected:
  void SetUp() override {
    DeckTest::SetUp();
    OwnDevices();
  }
  void Press(int deck) { Click(frm->picPLMenu()(deck == 1 ? 153 : 154)); }
  player::decks::Deck Loaded(int deck, const char* as) {
    EXPECT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("deck.mp3", as), false));
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    WaitDecoded(d.bytFile);
    return d;
  }
  // Whether each output sounds over the next 50 ms: "123" for all three.
  QString Sounding() {
    QString outputs;
    for (int output : {1, 2, 3}) {
      if (output == 3 && !modVariables::bytHPFile.isEmpty()) WaitDecoded(modVariables::bytHPFile);
      if (Peak(RenderMs(output, 50)) > 0.1f) outputs += QString::number(output);
    }
    return outputs;
  }
  // A cued deck's button blinks between two looks on the one-second tick.
  bool ShowsCued(int deck) {
    const int on = deck == 1 ? 214 : 217;
    const int picture = ButtonPicture(deck == 1 ? 153 : 154);
    return picture == on || picture == on + 1;
  }
  int Count(const QString& text) {
    const auto texts = MessageTexts();
    return int(std::count(texts.begin(), texts.end(), text));
  }
};

TEST_F(HeadphoneTest, WhichDeckSoundsWhereInEveryState) {
  const player::decks::Deck d1 = Loaded(1, "one.mp3");
  const player::decks::Deck d2 = Loaded(2, "two.mp3");
  EXPECT_EQ(Sounding(), "");
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "1");
  player::decks::PlayP1(*frm);

  // Deck 1 cued: its Play sounds on the headphones, not on its own output.
  const int at = Time(1, d1.lngStream);
  Press(1);
  ASSERT_TRUE(d1.bHPOn);
  EXPECT_TRUE(ShowsCued(1));
  EXPECT_EQ(Time(3, modVariables::lngHPStream), at);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "3");
  player::decks::PlayP2(*frm);
  EXPECT_EQ(Sounding(), "23");
  player::decks::PlayP2(*frm);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "");

  // Deck 2 cued while deck 1 was: deck 1 comes back first.
  Press(2);
  EXPECT_FALSE(d1.bHPOn);
  EXPECT_TRUE(d2.bHPOn);
  EXPECT_EQ(ButtonPicture(153), 213);
  EXPECT_TRUE(ShowsCued(2));
  player::decks::PlayP2(*frm);
  EXPECT_EQ(Sounding(), "3");
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "13");
  // While deck 2 plays on the headphones, deck 1 cannot take them...
  player::decks::PlayP1(*frm);
  Press(1);
  EXPECT_EQ(Count(QStringLiteral("Player 2 head phones are playing.")), 1);
  EXPECT_TRUE(d2.bHPOn);
  // ...but deck 2 can come back while they play, to its cue position.
  Press(2);
  EXPECT_FALSE(d2.bHPOn);
  EXPECT_EQ(modVariables::lngHPStream, 0);
  EXPECT_EQ(Time(2, d2.lngStream), int(d2.s.CuePresetTime));
  EXPECT_EQ(Sounding(), "");
  player::decks::PlayP2(*frm);
  EXPECT_EQ(Sounding(), "2");
  // A deck that plays on its own output is not cued.
  Press(2);
  EXPECT_EQ(Count(QStringLiteral("Stop playing Player 2\r\nbefore turning on head phones.")), 1);
  EXPECT_FALSE(d2.bHPOn);
}

TEST_F(HeadphoneTest, EmptyDeckSameDeviceAndCrossfadeAreRefused) {
  Press(1);
  EXPECT_FALSE(modVariables::bHPOnP1);
  EXPECT_TRUE(MessageTexts().empty());
  Loaded(1, "one.mp3");
  modVariables::iHPDevice = 1;
  modVariables::bFadeToP2 = true;
  Press(1);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral(
                                "Cannot use headphones on Player 1 because they are both set to play on the same "
                                "sound device.")});
  modVariables::iHPDevice = 3;
  Press(1);
  EXPECT_EQ(Count(QStringLiteral("Cannot use headphones because\r\nAuto-DJ is crossfading!")), 1);
  EXPECT_FALSE(modVariables::bHPOnP1);
  EXPECT_EQ(ButtonPicture(153), 213);
}

// A cue the headphones refuse (the song's file went away) leaves the deck
// uncued, its button off.
TEST_F(HeadphoneTest, RefusedLoadRollsTheCueBack) {
  const player::decks::Deck d = Loaded(1, "one.mp3");
  ASSERT_TRUE(QFile::remove(d.s.sFilename));
  Press(1);
  EXPECT_FALSE(d.bHPOn);
  EXPECT_EQ(ButtonPicture(153), 213);
  EXPECT_EQ(modVariables::lngHPChannel, 0);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "1");
}

// The headphones never cue both decks, even when the cued deck's own channel
// was set going behind them.
TEST_F(HeadphoneTest, CueingOneDeckAlwaysFreesTheOther) {
  const player::decks::Deck d1 = Loaded(1, "one.mp3");
  const player::decks::Deck d2 = Loaded(2, "two.mp3");
  Press(2);
  ASSERT_TRUE(d2.bHPOn);
  Engine(2).SetPaused(d2.lngChannel, false);
  Press(1);
  EXPECT_TRUE(d1.bHPOn);
  EXPECT_FALSE(d2.bHPOn);
  EXPECT_EQ(ButtonPicture(154), 216);
}

// Only the cued deck takes position and pitch back from the headphones.
TEST_F(HeadphoneTest, UnloadingAnUncuedDeckLeavesTheHeadphonesAndTheDeckAlone) {
  const player::decks::Deck d1 = Loaded(1, "one.mp3");
  const player::decks::Deck d2 = Loaded(2, "two.mp3");
  Engine(2).Stream_SetTime(d2.lngStream, 700);
  Press(1);
  ASSERT_TRUE(d1.bHPOn);
  Engine(3).SetFrequency(modVariables::lngHPChannel, 48000);
  const qint32 hp = modVariables::lngHPStream;
  player::decks::UnLoadP2HeadPhone(*frm);
  EXPECT_EQ(modVariables::lngHPStream, hp);
  EXPECT_TRUE(d1.bHPOn);
  EXPECT_EQ(Engine(2).GetFrequency(d2.lngChannel), 44100);
  EXPECT_EQ(Time(2, d2.lngStream), 700);
  // The cued deck takes the headphones' pitch back.
  player::decks::UnLoadP1HeadPhone(*frm);
  EXPECT_EQ(Engine(1).GetFrequency(d1.lngChannel), 48000);
  EXPECT_EQ(modVariables::lngHPStream, 0);
}

// A looping deck goes to the headphones from its file, paused at the loop
// start; back on the deck both its streams take the headphones' pitch, and
// stream A plays on where the headphones stood, B parked at the start.
TEST_F(HeadphoneTest, LoopingDeckCuedAndBack) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    ASSERT_TRUE(player::decks::LoadLoop(*frm, deck, Song("loop.mp3"), 1000, 5000));
    d.iLoopStream = 2;
    Press(deck);
    ASSERT_TRUE(d.bHPOn);
    EXPECT_EQ(Time(3, modVariables::lngHPStream), 1000);
    EXPECT_TRUE(Paused(3, modVariables::lngHPChannel));
    Engine(3).Stream_SetTime(modVariables::lngHPStream, 2500);
    Engine(3).SetFrequency(modVariables::lngHPChannel, 46000);
    Press(deck);
    EXPECT_FALSE(d.bHPOn);
    EXPECT_EQ(d.iLoopStream, 1);
    EXPECT_EQ(Time(deck, d.lngStream), 2500);
    EXPECT_EQ(Time(deck, d.lngStreamB), 1000);
    EXPECT_EQ(Engine(deck).GetFrequency(d.lngChannel), 46000);
    EXPECT_EQ(Engine(deck).GetFrequency(d.lngChannelB), 46000);
  }
}

TEST_F(HeadphoneTest, StopEndsTheCue) {
  const player::decks::Deck d = Loaded(1, "one.mp3");
  Press(1);
  player::decks::PlayP1(*frm);
  player::decks::StopPlayer1(*frm, true);
  EXPECT_FALSE(d.bHPOn);
  EXPECT_EQ(modVariables::lngHPChannel, 0);
  EXPECT_EQ(ButtonPicture(153), 213);
}

// A stopped deck keeps its song's image: the headphones take the song from
// there, at its start and its own rate, play it to its end, and play it
// again with the next Play.
TEST_F(HeadphoneTest, AStoppedDeckIsCuedFromItsSongsImage) {
  const player::decks::Deck d = Loaded(1, "one.mp3");
  Click(frm->lblFXLabel(26));  // Stop Player
  ASSERT_EQ(d.lngChannel, 0);
  ASSERT_EQ(d.s.sFilename, TempFolder() + "one.mp3");
  Press(1);
  ASSERT_TRUE(d.bHPOn);
  EXPECT_TRUE(ShowsCued(1));
  ASSERT_NE(modVariables::lngHPStream, 0);
  EXPECT_EQ(Time(3, modVariables::lngHPStream), 0);
  EXPECT_EQ(Engine(3).GetFrequency(modVariables::lngHPChannel), 44100);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "3");

  RenderMs(3, Engine(3).Stream_GetLengthMs(modVariables::lngHPStream) + 100);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(Sounding(), "");
  EXPECT_TRUE(d.bHPOn);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Sounding(), "3");

  Press(1);
  EXPECT_FALSE(d.bHPOn);
  EXPECT_EQ(modVariables::lngHPStream, 0);
  EXPECT_EQ(Sounding(), "");
}

}  // namespace
}  // namespace player_test
