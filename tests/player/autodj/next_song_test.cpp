// The next song for a freed deck, asked by the one-second tick more than
// 2 s after a hand-over: from the bound list by its kind and the select
// type, with the Library top-up of a short consumable list, and the stops
// when there is nothing to give.
#include <QTimer>

#include "player/autodj/AutoDJTest.h"
#include "player/decks/Deck.h"
#include "player/ticker/RandomHelp.h"
#include "platform/Random.h"
#include "songs/clsMP3.h"

namespace player_test {
namespace {

constexpr long kRed = 255;

class NextSongTest : public AutoDJTest {
 protected:
  void SetUp() override {
    AutoDJTest::SetUp();
    ASSERT_TRUE(LoadDeck(2, Song("loop.mp3", "playing.mp3")));
  }
  // Auto-DJ on, deck 1 freed, and the one-second tick 2.1 s later.
  void AskForDeck1() {
    modVariables::bAutoDJ = true;
    modVariables::bAutoDJNextPending = true;
    modVariables::iAutoDJNextPlayer = 1;
    modVariables::sngAutoDJNextTime = clock.Monotonic();
    clock.Advance(2.1);
    frm->TimerOneSecond_Timer();
  }
  void Bind(controls::ListView& list) { modVariables::lvwAutoDJSource = &list; }
  QString Deck1() { return player::decks::DeckOf(*frm, 1).s.sFilename; }
  bool Said(const QString& text) {
    for (const QString& m : MessageTexts())
      if (m == text) return true;
    return false;
  }
  static QString Stop(const QString& list, const QString& why) {
    return "Auto-DJ cannot add songs to " + list + " because the " + why + "!\r\nAuto-DJ has been disabled!";
  }
};

TEST_F(NextSongTest, AConsumableListWithAnEmptyLibraryStopsAutoDJAndLoadsNothing) {
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 40);
  AskForDeck1();
  EXPECT_TRUE(Said(Stop(QStringLiteral("Auto-DJ List"), QStringLiteral("Library is empty"))));
  EXPECT_FALSE(modVariables::bAutoDJ);
  EXPECT_TRUE(Deck1().isEmpty());
  EXPECT_EQ(frm->lvwAutoDJList().ListItems.Count(), 40);
  EXPECT_FALSE(modVariables::bAutoDJNextPending);
}

TEST_F(NextSongTest, AShortConsumableListIsToppedUpAndGivesItsTopRowEvenWhenPlayed) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 5);
  const auto list = AddSongs(frm->lvwDJPlaylist(), QStringLiteral("dj"), 2);
  frm->lvwDJPlaylist().ListItems(1).setForeColor(kRed);
  Bind(frm->lvwDJPlaylist());
  frm->cboSongInfo(6).setListIndex(1);
  AskForDeck1();
  EXPECT_EQ(Deck1(), list[0]);
  controls::ListView& dj = frm->lvwDJPlaylist();
  // Two rows, ten added, the first taken; renumbered from 1.
  ASSERT_EQ(dj.ListItems.Count(), 11);
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(dj.ListItems(row).Text(), QString::number(row));
  EXPECT_EQ(dj.ListItems(1).SubItems(6), list[1]);
  EXPECT_TRUE(dj.ListItems(2).SubItems(2).startsWith(QStringLiteral("library")));
  EXPECT_TRUE(modVariables::bAutoDJ);
}

// An empty Auto-DJ list and a Library of one song: every pass of the
// top-up draws that song (the Library's last row as much as its first),
// and the freed deck gets it.
TEST_F(NextSongTest, AnEmptyListToppedUpFromALibraryOfOneSongGivesThatSong) {
  const auto library = AddSongs(frm->lvwFull(), QStringLiteral("only"), 1);
  AskForDeck1();
  EXPECT_EQ(Deck1(), library[0]);
  controls::ListView& list = frm->lvwAutoDJList();
  ASSERT_EQ(list.ListItems.Count(), 9);
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(list.ListItems(row).SubItems(6), library[0]) << row;
  EXPECT_TRUE(modVariables::bAutoDJ);
}

// An MP3 of the Library sampled at 48 kHz is never added by the top-up:
// each pass that draws it names it with its rate, and the passes go on.
TEST_F(NextSongTest, TheTopUpSkipsA48kHzMp3WithItsMessage) {
  const QString rate48 = Song("sine-48k.mp3", "fast.mp3");
  songs::clsMP3 tag;
  tag.SetFilePath(rate48);
  ASSERT_TRUE(tag.SetTitle(QStringLiteral("Fast Rate")));
  ASSERT_TRUE(tag.SetArtist(QStringLiteral("Sine Band")));
  const QString said = QStringLiteral(
      "The file:\r\nFast Rate\r\nSine Band\r\nis at the wrong sample rate.\r\n\r\nThis songs samplerate is: "
      "48000\r\n\r\nThis song cannot be played with Velmora!");
  struct Case {
    const char* name;
    bool with44k;
  };
  for (const Case c : {Case{"only the 48 kHz song", false}, Case{"beside a 44.1 kHz song", true}}) {
    SCOPED_TRACE(c.name);
    messages.clear();
    player::decks::UnloadPlayer(*frm, 1);
    frm->lvwFull().ListItems.Clear();
    frm->lvwAutoDJList().ListItems.Clear();
    AddRow(frm->lvwFull(), rate48, QStringLiteral("Fast Rate"));
    QString good;
    if (c.with44k) AddRow(frm->lvwFull(), good = Song("loop.mp3", "good.mp3"), QStringLiteral("Good"));
    AskForDeck1();
    const auto texts = MessageTexts();
    const long skipped = std::count(texts.begin(), texts.end(), said);
    controls::ListView& list = frm->lvwAutoDJList();
    for (int row = 1; row <= list.ListItems.Count(); ++row) EXPECT_EQ(list.ListItems(row).SubItems(6), good);
    if (c.with44k) {
      // Ten passes: each skipped the 48 kHz song or added the other; one
      // added row went to the deck.
      EXPECT_GE(skipped, 1);
      EXPECT_EQ(skipped + list.ListItems.Count() + 1, 10);
      EXPECT_EQ(Deck1(), good);
      EXPECT_TRUE(modVariables::bAutoDJ);
    } else {
      EXPECT_EQ(skipped, 10);
      EXPECT_EQ(list.ListItems.Count(), 0);
      EXPECT_TRUE(Said(Stop(QStringLiteral("Auto-DJ List"), QStringLiteral("list is empty"))));
      EXPECT_TRUE(Deck1().isEmpty());
      EXPECT_FALSE(modVariables::bAutoDJ);
    }
  }
}

// The top-up's redraws pile up over its passes, yet each pass adds a song
// while some Library row can pass, and never a deck's song. Library: one
// unplayed song, and four played ones, two of them the decks' songs. One
// whose every row is a deck's song ends the top-up with nothing added.
TEST_F(NextSongTest, EveryPassOfTheTopUpAddsASongWhileSomeRowCanPass) {
  const QString playing = player::decks::DeckOf(*frm, 2).s.sFilename;
  struct Case {
    const char* name;
    bool otherSongs;
    int added;
  };
  for (const Case c : {Case{"one unplayed, two played beside the decks' songs", true, 10},
                       Case{"only the decks' songs", false, 0}}) {
    SCOPED_TRACE(c.name);
    controls::ListView& library = frm->lvwFull();
    library.ListItems.Clear();
    frm->lvwAutoDJList().ListItems.Clear();
    const QString inDeck1 = Song("loop.mp3", "deck1.mp3");
    if (c.otherSongs) AddSongs(library, QStringLiteral("library"), 3);
    AddRow(library, inDeck1);
    AddRow(library, playing);
    for (int row = c.otherSongs ? 2 : 1; row <= library.ListItems.Count(); ++row)
      library.ListItems(row).setForeColor(kRed);
    ASSERT_TRUE(LoadDeck(1, inDeck1));
    const auto list = AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 1);
    frm->cboSongInfo(6).setListIndex(1);  // from the top: the list's own song goes
    platform::SeedRandom(3);
    AskForDeck1();
    EXPECT_EQ(Deck1(), list[0]);
    controls::ListView& added = frm->lvwAutoDJList();
    EXPECT_EQ(added.ListItems.Count(), c.added);
    for (int row = 1; row <= added.ListItems.Count(); ++row) {
      EXPECT_NE(added.ListItems(row).SubItems(6), inDeck1) << row;
      EXPECT_NE(added.ListItems(row).SubItems(6), playing) << row;
    }
  }
}

// Lists the Auto-DJ only reads give a random row that is in no deck and
// keep all their rows; a Search List holding one song gives that song.
TEST_F(NextSongTest, ListsThatAreOnlyReadGiveARowNotInADeckAndKeepTheirRows) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 1);
  for (controls::ListView* list : {&frm->lvwMostPlayed(), &frm->lvwNewSongs(0), &frm->lvwFull(),
                                   &frm->lvwWatchFLDR(), &frm->lvwSearch(0)}) {
    SCOPED_TRACE(list->Name().toStdString());
    player::decks::UnloadPlayer(*frm, 1);
    if (list != &frm->lvwFull()) {
      list->ListItems.Clear();  // a search list may hold its placeholder
      AddRow(*list, player::decks::DeckOf(*frm, 2).s.sFilename);  // the playing song: never taken
      AddRow(*list, Song("loop.mp3", "only.mp3"));
    } else {
      AddRow(*list, player::decks::DeckOf(*frm, 2).s.sFilename);
    }
    const int rows = list->ListItems.Count();
    Bind(*list);
    AskForDeck1();
    EXPECT_FALSE(Deck1().isEmpty());
    EXPECT_NE(Deck1(), player::decks::DeckOf(*frm, 2).s.sFilename);
    EXPECT_EQ(list->ListItems.Count(), rows);
    EXPECT_TRUE(modVariables::bAutoDJ);
  }
}

// No row can pass, or there is no row: the draw ends and Auto-DJ stops
// with the empty-list message instead of looping for ever.
TEST_F(NextSongTest, WithNoRowThatCanPassTheStepStopsAutoDJ) {
  const QString playing = player::decks::DeckOf(*frm, 2).s.sFilename;
  struct Case {
    const char* name;
    std::function<controls::ListView&()> prepare;
    QString display;
  };
  const std::vector<Case> cases = {
      {"every row in a deck", [&]() -> controls::ListView& {
         for (int i = 0; i < 4; ++i) AddRow(frm->lvwMostPlayed(), playing);
         return frm->lvwMostPlayed();
       }, QStringLiteral("Most Played")},
      {"no song file", [&]() -> controls::ListView& {
         AddRow(frm->lvwWatchFLDR(), TempFolder() + "notes.txt");
         AddRow(frm->lvwWatchFLDR(), TempFolder() + "cover.jpg");
         return frm->lvwWatchFLDR();
       }, QStringLiteral("Watch Folder")},
      {"empty search list", [&]() -> controls::ListView& {
         frm->lvwSearch(0).ListItems.Clear();
         return frm->lvwSearch(0);
       }, QStringLiteral("Search List")},
      // A top-up whose every Library song is in a deck leaves it empty.
      {"consumable still empty", [&]() -> controls::ListView& {
         for (int i = 0; i < 3; ++i) AddRow(frm->lvwFull(), playing);
         for (int row = 1; row <= 3; ++row) frm->lvwFull().ListItems(row).setForeColor(kRed);
         return frm->lvwRequests();
       }, QStringLiteral("Request List")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Bind(c.prepare());
    AskForDeck1();
    EXPECT_TRUE(Said(Stop(c.display, QStringLiteral("list is empty")))) << c.name;
    EXPECT_FALSE(modVariables::bAutoDJ);
    EXPECT_TRUE(Deck1().isEmpty());
  }
}

// The search left its placeholder: a song comes from the Pick From list.
TEST_F(NextSongTest, ASearchListWithoutSongsDrawsFromThePickFromList) {
  const auto newSongs = AddSongs(frm->lvwNewSongs(0), QStringLiteral("new"), 1);
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 1);
  frm->lvwSearch(0).ListItems.Clear();
  controls::ListItem row = frm->lvwSearch(0).ListItems.Add(QStringLiteral("1"));
  row.setSubItems(2, QStringLiteral("No Songs Found!"));
  frm->cboSongInfo(8).setListIndex(2);
  Bind(frm->lvwSearch(0));
  AskForDeck1();
  EXPECT_EQ(Deck1(), newSongs[0]);
  EXPECT_TRUE(modVariables::bAutoDJ);
}

// A row whose song the deck refuses is taken out all the same; the step
// adds nothing to what the deck's load says itself.
TEST_F(NextSongTest, ARowWhoseFileVanishedIsRemovedAllTheSame) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 1);
  const auto list = AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  QFile::remove(list[0]);
  frm->cboSongInfo(6).setListIndex(1);
  AskForDeck1();
  EXPECT_TRUE(Deck1().isEmpty());
  EXPECT_EQ(frm->lvwAutoDJList().ListItems.Count(), 2);
  EXPECT_EQ(frm->lvwAutoDJList().ListItems(1).SubItems(6), list[1]);
  EXPECT_FALSE(Events().join('\n').contains("refused"));
}

// The top-up lets window events run; a one-second tick among them must not
// take the same request up a second time.
TEST_F(NextSongTest, ATickDuringTheTopUpDoesNotLoadASecondSong) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 5);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 2);
  frm->cboSongInfo(6).setListIndex(1);
  QTimer::singleShot(0, frm, [this] { frm->TimerOneSecond_Timer(); });
  AskForDeck1();
  // Two rows, ten added, one taken.
  EXPECT_EQ(frm->lvwAutoDJList().ListItems.Count(), 11);
}

// A Library far beyond 16 bits is drawn from over its whole length.
TEST(RandomIndex, DrawsRowsPastThirtyTwoThousandSevenHundredSixtySeven) {
  platform::SeedRandom(27);
  int highest = 0;
  for (int i = 0; i < 200; ++i) {
    const int r = player::ticker::GetRandomIndex(100000);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 100000);
    highest = std::max(highest, r);
  }
  EXPECT_GT(highest, 32767);
  EXPECT_EQ(player::ticker::GetRandomIndex(0.5), 0);
}

}  // namespace
}  // namespace player_test
