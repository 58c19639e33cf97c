// The library refresh from the player's side: Refresh Songs (106 on the
// More menu) asks the library manager, the wait acts on its answer.
#include "frame/INI.h"
#include "frame/ReplaceFile.h"
#include "lists/AddRemoveListFile.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Folders.h"
#include "player/library/LibraryRefresh.h"
#include "player/library/LibraryTest.h"
#include "player/panels/PanelSupport.h"
#include "player/standby/frmStandby.h"

namespace player_test {
namespace {

// Fixture for the refresh tests: its SetUp gives each test a program folder holding a "stackwell"
// script and an empty media paths list, so a request made with no further setup passes the
// component and media checks and only the search flag or a running refresh can refuse it.
class RefreshTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // A program folder of the test's own, where the library manager is or is not.
    program = TempFolder() + "program/";
    QDir().mkpath(program);
    // The refresh looks for "stackwell" in this folder, so deleting that file is how a case makes
    // the library manager missing.
    platform::setProgramFolder(program);
    WriteFile(program + "stackwell", "#!/bin/sh\n");
    // An empty list still counts as configured: only a missing list file gets the "No Media Paths"
    // refusal.
    MediaFolders({});
  }

  void SetRefresh(const QString& word) { modINIMod::WriteINI("REFRESH", "STATUS", word, frame::RefreshStatusFile()); }
  QString RefreshLength() { return ReadProfile("PROG SETTINGS", "REFRESHLENGTH"); }
  // Shown means label 17 is visible and button 106 carries an empty picture; off means the label
  // is hidden and the button has image 49 of imgButtons back.
  bool IndicatorShown(player::frmPlayer& frm) {
    return !frm.lblPlaylistInfo()(17).isHidden() && frm.picPLMenu()(106).Picture() == pictures::Picture();
  }
  bool IndicatorOff(player::frmPlayer& frm) {
    return frm.lblPlaylistInfo()(17).isHidden() &&
           frm.picPLMenu()(106).Picture() == frm.imgButtons.ListImages(49).Picture;
  }

  QString program;
};

// The cases fix the order of the checks: a missing library manager is reported even with no media
// list, and cases 2 and 3 both set bSearching but only case 3 names the search, so the media list
// is checked before the search.
TEST_F(RefreshTest, ARequestIsRefusedWithTheFirstReasonThatHolds) {
  struct Case {
    bool libraryManager, mediaList, searching;
    const char* message;
  };
  const Case cases[] = {
      {false, false, false,
       "A component used for refreshing is not available! Please download and install an upgrade!"},
      {true, false, true, "No Media Paths Configured! Set these in Configuration Options"},
      {true, true, true,
       "A Search Is In Progress! Please wait until the search is finished before refreshing songs."},
  };
  player::frmPlayer& frm = Loaded();
  SetRefresh("RUN");
  // One window and one set of files serve every case, so each case sets all three conditions again
  // rather than relying on the case before it.
  for (const Case& c : cases) {
    if (!c.libraryManager) QFile::remove(program + "stackwell");
    else WriteFile(program + "stackwell", "#!/bin/sh\n");
    if (!c.mediaList) QFile::remove(lists::MediaPathsListFile());
    else MediaFolders({});
    frm.bSearching = c.searching;
    messages.clear();
    ClickButton(frm, 106);
    EXPECT_EQ(MessageTexts(), QStringList{c.message});
    // A refused request leaves the status word "RUN", so the library manager is never asked.
    EXPECT_EQ(ReadRefresh("REFRESH"), "RUN") << c.message;
    EXPECT_FALSE(frm.bRefreshingSongs);
    EXPECT_TRUE(IndicatorOff(frm));
  }
}

TEST_F(RefreshTest, ARequestTellsTheLastLengthWritesRefreshAndShowsTheIndicator) {
  player::frmPlayer& frm = Loaded();
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{nullptr, "00:00.0"}, {"83.47", "01:23.4"}, {"3725", "62:05.0"}, {"soon", "00:00.0"}};
  for (const auto& c : cases) {
    if (c.stored) SetProfile("PROG SETTINGS", "REFRESHLENGTH", c.stored);
    SetRefresh("RUN");
    messages.clear();
    ClickButton(frm, 106);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Message, QString("Refreshing.  Please Wait...\r\nLast Refresh Took: ") + c.shown);
    EXPECT_FALSE(messages[0].Clickable);
    EXPECT_EQ(messages[0].Priority, 1);
    // A granted request writes "REFRESH" for the library manager, and later ticks of
    // TimerShellWait wait for its answer.
    EXPECT_EQ(ReadRefresh("REFRESH"), "REFRESH");
    EXPECT_TRUE(frm.bRefreshingSongs);
    EXPECT_TRUE(IndicatorShown(frm));
    EXPECT_TRUE(frm.picPLMenu()(105).isHidden()) << "the pop-ups close";

    // Pressed again while it runs: nothing, and the indicator stays.
    messages.clear();
    ClickButton(frm, 106);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(IndicatorShown(frm));
    // The request itself, reached otherwise, says why.
    player::library::RefreshPlaylists(frm);
    EXPECT_EQ(MessageTexts(),
              QStringList{"Refresh is in progress! Please wait until the first refresh has completed."});

    // "NEW" ends this refresh, so the next case starts with no refresh running.
    SetRefresh("NEW");
    frm.TimerShellWait.Tick();
    EXPECT_FALSE(frm.bRefreshingSongs);
  }
}

// Every answer the wait can find, 83.47 s after a request made a minute
// before midnight.
TEST_F(RefreshTest, TheWaitActsOnTheLibraryManagersAnswer) {
  struct Case {
    const char* answer;
    const char* message;  // nullptr: none
    bool ends;            // the refresh ends and the Library is loaded anew
    const char* length;   // REFRESHLENGTH afterwards
  };
  // Only "DONE!", "ERROR" and "NEW" end the refresh, and the word must match exactly, since
  // "done!" keeps waiting. Only "DONE!" stores the measured 83.47 s and reports it; every other
  // answer leaves the earlier 7.
  const Case cases[] = {
      {"DONE!", "Refresh Complete!\r\nRefresh Took: 01:23.4", true, "83.47"},
      {"ERROR", "Refresh Failed!\r\nThe Library was not refreshed.", true, "7"},
      {"NEW", nullptr, true, "7"},
      {"done!", nullptr, false, "7"},
      {"REFRESH", nullptr, false, "7"},
      {"REFRESHING", nullptr, false, "7"},
      {"RUN", nullptr, false, "7"},
      {"OFF", nullptr, false, "7"},
      {"", nullptr, false, "7"},
  };
  player::frmPlayer& frm = Loaded();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    frm.lvwFull().ListItems.Clear();
    for (const lists::StoredRow& row : Rows(3)) lists::AppendPlaylistRow(frm.lvwFull(), row);
    SetProfile("PROG SETTINGS", "REFRESHLENGTH", "7");
    // 23:59:00 plus 83.47 s falls at 00:00:23.47 the next day, yet the length is still 83.47 s, so
    // the span is measured across the change of date.
    clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 0)));
    ClickButton(frm, 106);
    // The list file is written after the request, so that a reload shows 5 rows in place of the 3
    // put in by hand.
    ListFile("fullplaylist.vlm", Rows(5));
    clock.Advance(83.47);
    SetRefresh(c.answer);
    messages.clear();
    frm.TimerShellWait.Tick();
    EXPECT_EQ(MessageTexts(), c.message ? QStringList{c.message} : QStringList{});
    EXPECT_EQ(RefreshLength(), c.length);
    EXPECT_EQ(ReadRefresh("REFRESH"), c.ends ? QString("RUN") : QString(c.answer));
    EXPECT_EQ(frm.lvwFull().ListItems.Count(), c.ends ? 5 : 3);
    EXPECT_EQ(frm.bRefreshingSongs, !c.ends);
    EXPECT_EQ(IndicatorOff(frm), c.ends);
    EXPECT_TRUE(frm.lvwFull().Visible());
    SetRefresh("NEW");  // ends a refresh still waiting
    frm.TimerShellWait.Tick();
  }
}

// While bStartup is set the answer is left in the status file; the first tick after it clears acts
// on the answer and writes "RUN" back. "NEW" is acted on here even though no request was made.
TEST_F(RefreshTest, AnAnswerWaitsForTheEndOfTheLoad) {
  ListFile("fullplaylist.vlm", Rows(2));
  player::frmPlayer& frm = Loaded();
  SetRefresh("NEW");
  frm.bStartup = true;
  frm.TimerShellWait.Tick();
  EXPECT_EQ(ReadRefresh("REFRESH"), "NEW");
  frm.bStartup = false;
  frm.TimerShellWait.Tick();
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
}

// The place in the Library is kept by number, not by song.
TEST_F(RefreshTest, TheReloadKeepsTheSelectedRowNumberWhenItStillExists) {
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  // With 9 rows the old row 7 still exists and keeps the selection ("new7"); with 5 rows it is
  // gone and the selection stays on row 1.
  for (const int rows : {5, 9}) {
    SCOPED_TRACE(rows);
    library.ListItems.Clear();
    for (const lists::StoredRow& row : Rows(8)) lists::AppendPlaylistRow(library, row);
    library.setSelectedItem(library.ListItems(7));
    ListFile("fullplaylist.vlm", Rows(rows, "new"));
    SetRefresh("NEW");
    frm.TimerShellWait.Tick();
    ASSERT_EQ(library.ListItems.Count(), rows);
    // Without its old row the reloaded Library names its first row, the
    // row its filling highlighted.
    const auto selected = library.SelectedItem();
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->SubItems(2), rows == 9 ? "new7" : "new1");
    EXPECT_TRUE(selected->Selected());
    EXPECT_EQ(library.ListItems(1).Selected(), rows != 9);
  }
}

// "SELECT" in the middle of a refresh applies the add-remove list and puts "RUN" back in the
// status file. bRefreshingSongs and the indicator stay on, so the refresh still waits for its
// final answer.
TEST_F(RefreshTest, SelectAppliesTheAddRemoveListAndTheRefreshGoesOn) {
  ListFile("fullplaylist.vlm", Rows(2));
  player::frmPlayer& frm = Loaded();
  ClickButton(frm, 106);
  frame::ReplaceFile(lists::AddRemoveListFile(),
                     lists::WriteAddRemoveList({{"New", "Artist", "01:00.0", "Pop", "/m/new.mp3", "ADD"},
                                                {"", "", "", "", "/m/song1.mp3", "REMOVE"}}));
  // The add-remove list removes song1 and appends the new song at the end of the Library.
  SetRefresh("SELECT");
  frm.TimerShellWait.Tick();
  EXPECT_EQ(Column(frm.lvwFull(), 6), (QStringList{"/m/song2.mp3", "/m/new.mp3"}));
  EXPECT_FALSE(QFile::exists(lists::AddRemoveListFile()));
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
  EXPECT_TRUE(frm.bRefreshingSongs);
  EXPECT_TRUE(IndicatorShown(frm));
  // Its button's press and release leave the indicator alone.
  ClickButton(frm, 106);
  EXPECT_TRUE(IndicatorShown(frm));

  // No list on "SELECT": nothing applied, "RUN" all the same.
  SetRefresh("SELECT");
  frm.TimerShellWait.Tick();
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 2);
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
}

// With the standby window shown, "DONE!" still reloads the Library. Although 9 rows include row 7,
// the selection is not moved back to it, unlike the reload in the test before.
TEST_F(RefreshTest, BehindTheStandbyWindowTheLibraryIsReloadedInPlace) {
  ListFile("fullplaylist.vlm", Rows(8));
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  library.setSelectedItem(library.ListItems(7));
  player::standby::frmStandby::Instance().show();
  ListFile("fullplaylist.vlm", Rows(9, "new"));
  SetRefresh("DONE!");
  frm.TimerShellWait.Tick();
  EXPECT_EQ(library.ListItems.Count(), 9);
  // Row 7 is not selected again: the reloaded list names its first row,
  // the row its filling highlighted.
  ASSERT_TRUE(library.SelectedItem().has_value());
  EXPECT_EQ(library.SelectedItem()->Index(), 1);
  EXPECT_TRUE(library.ListItems(1).Selected());
  EXPECT_FALSE(library.ListItems(7).Selected());
  // The standby window is hidden again so that later code does not start with it shown.
  player::standby::frmStandby::Instance().hide();
}

}  // namespace
}  // namespace player_test
