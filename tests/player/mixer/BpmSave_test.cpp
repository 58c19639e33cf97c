// A tapped BPM reaches the song: a click on the deck's BPM digits, and the
// one-second tick once the DJ has stopped tapping.
#include <QLocale>

#include "player/mixer/TempoTest.h"

namespace player_test {
namespace {

using BpmSaveTest = TempoTest;

// The BPM cells of the song's rows in `list`.
QStringList BpmCells(controls::ListView& list, const QString& song) {
  QStringList cells;
  const int filename = list.ColumnHeaders.Find(QStringLiteral("Filename")) - 1;
  for (int i = 1; i <= list.ListItems.Count(); ++i)
    if (list.ListItems(i).SubItems(filename) == song) cells << list.ListItems(i).SubItems(1);
  return cells;
}

TEST_F(BpmSaveTest, AClickOnTheDigitsStoresTheTapped120InTheSongsIniAndEveryRowOfIt) {
  const QString song = OnDeck(1);
  const QString other = Song("bass.mp3");
  AddRow(frm->lvwFull(), other);
  AddRow(frm->lvwFull(), song);
  AddRow(frm->lvwDJPlaylist(), song);
  AddRow(frm->lvwDJPlaylist(), song);  // the same song twice
  AddRow(frm->lvwMostPlayed(), song);
  Run(1, 0.5, 6);
  ASSERT_EQ(BPMDigits(1), "1200");
  ASSERT_EQ(StoredBPM(song), "NONE");

  Click(frm->picBPMDigit(2));

  EXPECT_EQ(StoredBPM(song), "120.0");
  EXPECT_EQ(BpmCells(frm->lvwFull(), song), QStringList{"120.0"});
  EXPECT_EQ(BpmCells(frm->lvwDJPlaylist(), song), (QStringList{"120.0", "120.0"}));
  EXPECT_EQ(BpmCells(frm->lvwMostPlayed(), song), QStringList{"120.0"});
  EXPECT_EQ(BpmCells(frm->lvwFull(), other), QStringList{""});
  EXPECT_EQ(MessageTexts().back(), "Night Drive\r\nVelmora Test\r\n BPM Updated!");
  EXPECT_TRUE(Events().contains("Update BPM"));
}

// Any of the deck's four digits; the deck's BPM replaces what was stored.
TEST_F(BpmSaveTest, ADigitClickReplacesTheStoredBpmWithTheDecksOwn) {
  const QString one = OnDeck(1);
  const QString two = OnDeck(2);
  struct Case {
    int digit;
    double bpm;
    QString stored;
  };
  for (const Case& c : {Case{0, 128, "128.0"}, Case{3, 127.5, "127.5"}, Case{4, 99, "99.0"}, Case{7, 120.3, "120.3"}}) {
    const QString song = c.digit <= 3 ? one : two;
    StoreBPM(song, "120.0");
    State(c.digit <= 3 ? 1 : 2).iBPM = c.bpm;
    State(c.digit <= 3 ? 1 : 2).sBPMSong = song;
    Click(frm->picBPMDigit(c.digit));
    EXPECT_EQ(StoredBPM(song), c.stored) << c.digit;
  }
}

TEST_F(BpmSaveTest, AClickStoresTheBpmWithAPointUnderACommaLocale) {
  const QLocale old;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString song = OnDeck(1);
  frm->DeckP1.iBPM = 128.3;
  frm->DeckP1.sBPMSong = song;
  Click(frm->picBPMDigit(1));
  QLocale::setDefault(old);
  EXPECT_EQ(StoredBPM(song), "128.3");
}

TEST_F(BpmSaveTest, AClickAfterANewLoadStoresNothingForTheNewSong) {
  const QString first = OnDeck(1, "deck.mp3", "first.mp3");
  Run(1, 0.5, 6);
  const QString second = OnDeck(1, "clicks.mp3", "second.mp3");
  ASSERT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);  // a load keeps the deck's BPM
  Click(frm->picBPMDigit(0));
  EXPECT_EQ(StoredBPM(second), "NONE");
  EXPECT_EQ(StoredBPM(first), "NONE");
}

TEST_F(BpmSaveTest, AClickDoesNothingWithoutASongABpmOrForAWma) {
  Click(frm->picBPMDigit(0));  // no song
  const QString song = OnDeck(1);
  Click(frm->picBPMDigit(0));  // no BPM yet
  EXPECT_EQ(StoredBPM(song), "NONE");
  OnDeck(2, "tone.wma");
  Run(2, 0.5, 6);
  ASSERT_DOUBLE_EQ(frm->DeckP2.iBPM, 120.0);
  Click(frm->picBPMDigit(5));
  EXPECT_TRUE(MessageTexts().empty());
}

// The one-second tick after the taps: more than 3 s after the next-to-last tap.
TEST_F(BpmSaveTest, TheTickStoresATappedBpmForASongWithoutOne) {
  const QString song = OnDeck(1);
  AddRow(frm->lvwFull(), song);
  Run(1, 0.5, 6);
  clock.Advance(2.4);  // 2.9 s after the next-to-last tap
  frm->TimerOneSecond_Timer();
  EXPECT_EQ(StoredBPM(song), "NONE");
  clock.Advance(0.2);
  frm->TimerOneSecond_Timer();
  EXPECT_EQ(StoredBPM(song), "120.0");
  EXPECT_EQ(BpmCells(frm->lvwFull(), song), QStringList{"120.0"});
  EXPECT_TRUE(modVariables::bTapDone);
  // Dealt with once: a stored BPM changed by hand gets no second look.
  StoreBPM(song, "99.0");
  clock.Advance(1);
  frm->TimerOneSecond_Timer();
  EXPECT_EQ(StoredBPM(song), "99.0");
}

// A stored BPM that is another number gets a reminder; the same number
// written another way ("120.0" for a tapped 120) does not.
TEST_F(BpmSaveTest, TheTickRemindsOnlyWhenTheStoredBpmIsAnotherNumber) {
  for (auto [stored, reminded] : {std::pair{"120.0", false}, {"120", false}, {"128.3", true}, {"fast", true}}) {
    SCOPED_TRACE(stored);
    messages.clear();
    const QString song = OnDeck(1);
    StoreBPM(song, stored);
    Run(1, 0.5, 6);
    clock.Advance(3.1);
    frm->TimerOneSecond_Timer();
    EXPECT_EQ(StoredBPM(song), stored);
    const auto texts = MessageTexts();
    const bool shown = std::find(texts.begin(), texts.end(),
                                 "Click the 'BPMs' to save this BPM for\r\nNight Drive\r\nVelmora Test") != texts.end();
    EXPECT_EQ(shown, reminded);
    EXPECT_TRUE(modVariables::bTapDone);
  }
}

// A tapping of five taps is checked, one of four never is.
TEST_F(BpmSaveTest, FewerThanFiveTapsAreNeverChecked) {
  for (auto [count, checked] : {std::pair{4, false}, {5, true}}) {
    SCOPED_TRACE(count);
    const QString song = OnDeck(1);
    Run(1, 0.5, 6);
    modFunctions::lngTapCount = count;
    clock.Advance(5);
    frm->TimerOneSecond_Timer();
    EXPECT_EQ(StoredBPM(song), checked ? "120.0" : "NONE");
    EXPECT_EQ(modVariables::bTapDone, checked);
  }
}

// A WMA (or a deck emptied since) can take no BPM: the tapping is dealt with
// and the rest of the tick runs.
TEST_F(BpmSaveTest, ATappedWmaEndsTheCheckAndTheTickGoesOn) {
  OnDeck(1, "tone.wma");
  Run(1, 0.5, 6);
  ASSERT_DOUBLE_EQ(modVariables::dblTapBPM, 120.0);
  clock.Advance(3.1);
  EXPECT_FALSE(player::mixer::CheckTappedBPM(*frm));
  EXPECT_TRUE(modVariables::bTapDone);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(BpmSaveTest, TheTickStoresNothingForASongLoadedAfterTheTaps) {
  OnDeck(1, "deck.mp3", "first.mp3");
  Run(1, 0.5, 6);
  const QString second = OnDeck(1, "clicks.mp3", "second.mp3");
  clock.Advance(3.1);
  frm->TimerOneSecond_Timer();
  EXPECT_EQ(StoredBPM(second), "NONE");
  EXPECT_TRUE(modVariables::bTapDone);
}

}  // namespace
}  // namespace player_test
