// Songs shorter than the fade time under Auto-DJ: every song of the bound
// list plays once, in the list's order, on the deck that waited, each heard
// on its own for a while, and the Auto-DJ goes on past the list's songs. The
// window's three ticks, both decks and the list take part, as in a night.
#include <QFileInfo>
#include <QMap>

#include "player/autodj/AutoDJTest.h"
#include "player/decks/Deck.h"

namespace player_test {
namespace {

struct FadeTimes {
  int fadeTime, fadePlay;
};

std::ostream& operator<<(std::ostream& os, const FadeTimes& t) {
  return os << "FADETIME " << t.fadeTime << ", FADEPLAY " << t.fadePlay;
}

class ShortSongsTest : public AutoDJTest, public testing::WithParamInterface<FadeTimes> {};

struct DeckStart {
  int deck;
  QString file;
};

std::string Starts(const std::vector<DeckStart>& started) {
  std::string text;
  for (const DeckStart& s : started) text += "\n  deck " + std::to_string(s.deck) + ": " + s.file.toStdString();
  return text;
}

TEST_P(ShortSongsTest, PlayOnceEachInListOrderOnTheWaitingDeck) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 5);
  const std::vector<QString> list = AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 4);
  ASSERT_TRUE(LoadDeck(1, Song("loop.mp3", "first.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("loop.mp3", "second.mp3")));
  modVariables::iFadeTime = GetParam().fadeTime;
  modVariables::iFadePlay = GetParam().fadePlay;
  frm->cboSongInfo(6).setListIndex(1);  // from the top

  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);

  std::vector<DeckStart> started{{1, TempFolder() + "first.mp3"}};
  std::array<bool, 2> wasPlaying{true, false};
  // How long each song was heard on its own, in slices of 10 ms.
  QMap<QString, int> heardAlone;
  Run(45, [&] {
    for (int deck : {1, 2}) {
      const bool now = Playing(deck);
      if (now && !wasPlaying[deck - 1]) started.push_back({deck, player::decks::DeckOf(*frm, deck).s.sFilename});
      wasPlaying[deck - 1] = now;
    }
    if (Playing(1) != Playing(2)) {
      ++heardAlone[player::decks::DeckOf(*frm, Playing(1) ? 1 : 2).s.sFilename];
    }
  });

  const std::vector<QString> order{TempFolder() + "first.mp3", TempFolder() + "second.mp3", list[0], list[1],
                                   list[2], list[3]};
  // The list's songs, then the Library's that topped the list up.
  ASSERT_GT(started.size(), order.size()) << Starts(started);
  for (size_t i = 0; i < started.size(); ++i) {
    EXPECT_EQ(started[i].deck, i % 2 == 0 ? 1 : 2) << i << Starts(started);
    if (i < order.size()) EXPECT_EQ(started[i].file, order[i]) << i;
    else EXPECT_TRUE(QFileInfo(started[i].file).fileName().startsWith(QStringLiteral("library"))) << i;
  }
  // A third of each song at least, not drowned by the next from its start.
  for (const QString& song : order) EXPECT_GE(heardAlone.value(song), 200) << song.toStdString();
  EXPECT_TRUE(modVariables::bAutoDJ);
}

// The DJ pauses the playing song while a short song waits on the other deck:
// the Auto-DJ waits with them, and hands over once the song plays on.
TEST_F(AutoDJTest, APauseByHandWhileAShortSongWaitsHoldsTheAutoDJUntilTheSongPlaysOn) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("loop.mp3", "short.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "long.mp3")));
  modVariables::iFadeTime = 20;
  modVariables::iFadePlay = 10;
  frm->cboSongInfo(6).setListIndex(1);  // from the top

  Click(frm->lblPlayer2Play(11));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  Run(2);
  ASSERT_TRUE(Playing(2));
  Click(frm->lblPlayer2Play(11));
  ASSERT_FALSE(Playing(2));
  Run(5);
  EXPECT_FALSE(modVariables::bFadeToP1 || modVariables::bFadeToP2);
  EXPECT_FALSE(Playing(1));

  Click(frm->lblPlayer2Play(11));
  ASSERT_TRUE(Playing(2));
  bool shortStarted = false;
  Run(30, [&] { shortStarted = shortStarted || Playing(1); });
  EXPECT_TRUE(shortStarted);
  EXPECT_TRUE(modVariables::bAutoDJ);
  EXPECT_NE(player::decks::DeckOf(*frm, 2).s.sFilename, TempFolder() + "long.mp3");  // the next song came
}

// Six-second songs at the default times, shorter than both; and with a play
// time shorter than the songs, where the next song waits to come in.
INSTANTIATE_TEST_SUITE_P(Times, ShortSongsTest, testing::Values(FadeTimes{20, 10}, FadeTimes{20, 2}));

struct StartPoint {
  int fadePlay;
  long remaining;  // the outgoing song's whole seconds left as the next comes in
};

std::ostream& operator<<(std::ostream& os, const StartPoint& p) {
  return os << "FADEPLAY " << p.fadePlay << ": in at " << p.remaining;
}

class StartPointTest : public AutoDJTest, public testing::WithParamInterface<StartPoint> {};

// A 25 s song under a fade time of 30 fades from its start. The next song
// comes in at the play time while the song is longer than that; a song no
// longer than the play time would be drowned from its start, and gets the
// play time's share of its length (25 x 25 / 30) instead.
TEST_P(StartPointTest, TheNextSongComesInAtThePlayTimeUnlessTheSongIsNoLongerThanIt) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3", "outgoing.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "incoming.mp3")));
  modVariables::iFadeTime = 30;
  modVariables::iFadePlay = GetParam().fadePlay;

  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  long remaining = -1;
  Run(24, [&] {
    if (remaining < 0 && Playing(2)) remaining = player::autodj::RemainingSeconds(*frm, 1);
  });
  EXPECT_EQ(remaining, GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(PlayTimes, StartPointTest,
                         testing::Values(StartPoint{10, 10}, StartPoint{24, 24}, StartPoint{25, 21}));

}  // namespace
}  // namespace player_test
