// The watch-folder check of the one-second tick, every third second: the
// scanner's list taken over into the Watch Folder list.
#include <QTest>

#include "frame/INI.h"
#include "player/library/LibraryTest.h"
#include "player/library/WatchFolderCheck.h"
#include "player/standby/frmStandby.h"

namespace player_test {
namespace {

class WatchCheckTest : public LibraryTest {
 protected:
  void SetStatus(const QString& word) { modINIMod::WriteINI("WATCHFLDR", "STATUS", word, frame::RefreshStatusFile()); }
  // The tick that runs the check (the two before it only count).
  void CheckTick(player::frmPlayer& frm) {
    frm.iWatchCounter = frm.iWatchCounterMax;
    frm.TimerOneSecond.Tick();
  }
  void ShowList(player::frmPlayer& frm, int count) {
    controls::ListView& watch = frm.lvwWatchFLDR();
    watch.ListItems.Clear();
    for (const lists::StoredRow& row : Rows(count, "old")) lists::AppendPlaylistRow(watch, row);
  }
};

TEST_F(WatchCheckTest, ItRunsOnEveryThirdTick) {
  player::frmPlayer& frm = Loaded();
  ListFile("watch.vlm", Rows(2));
  int checks = 0;
  for (int tick = 1; tick <= 9; ++tick) {
    SetStatus("NEW");
    frm.TimerOneSecond.Tick();
    if (ReadRefresh("WATCHFLDR") == "RUN") ++checks;
  }
  EXPECT_EQ(checks, 3);
}

TEST_F(WatchCheckTest, ANewListIsTakenOverAndItsChangeTold) {
  struct Case {
    const char* status;
    int fileRows, listRows;
    int rowsAfter;
    const char* message;  // nullptr: none
    const char* statusAfter;
  };
  const Case cases[] = {
      {"NEW", 12, 10, 12, "New Songs Added to Watch Folder.", "RUN"},
      {"NEW", 8, 10, 8, "There were songs removed\r\nfrom the Watch Folder.", "RUN"},
      {"NEW", 10, 10, 10, nullptr, "RUN"},
      {nullptr, 12, 10, 12, "New Songs Added to Watch Folder.", "RUN"},  // no entry at all
      {"RUN", 12, 10, 10, nullptr, "RUN"},
      {"PAUSE", 12, 10, 10, nullptr, "PAUSE"},
      {"THISIS2MANY", 12, 10, 10, nullptr, "THISIS2MANY"},
      {"OFF", 12, 10, 10, nullptr, "OFF"},
      {"new", 12, 10, 10, nullptr, "new"},
  };
  player::frmPlayer& frm = Loaded();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status ? c.status : "<missing>");
    ShowList(frm, c.listRows);
    ListFile("watch.vlm", Rows(c.fileRows));
    if (c.status) SetStatus(c.status);
    else modINIMod::DeleteINISection("WATCHFLDR", frame::RefreshStatusFile());
    messages.clear();
    CheckTick(frm);
    EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), c.rowsAfter);
    EXPECT_EQ(MessageTexts(), c.message ? QStringList{c.message} : QStringList{});
    for (const frame::MessageRow& row : messages) {
      EXPECT_TRUE(row.Clickable);
      EXPECT_EQ(row.Priority, 2);
      EXPECT_EQ(row.WaitTime, 10);
    }
    EXPECT_EQ(ReadRefresh("WATCHFLDR"), c.statusAfter);
  }
  // Equal counts: the list keeps its songs, even other ones.
  EXPECT_EQ(Column(frm.lvwWatchFLDR(), 2).first(), "old1");
}

TEST_F(WatchCheckTest, TheSongLimitIsToldAndTheListTakenOverAtTheNextCheck) {
  player::frmPlayer& frm = Loaded();
  ShowList(frm, 2);
  ListFile("watch.vlm", Rows(200));
  SetStatus("2MANY");
  CheckTick(frm);
  EXPECT_EQ(MessageTexts(), QStringList{"There are to many songs in your watch folder! Some of your songs in your "
                                        "watch folder didn't get added!\r\n\r\nPlease manage your watch\r\nfolder "
                                        "to less than 200 songs."});
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "NEW");
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 2);
  CheckTick(frm);
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 200);

  SetProfile("WATCH FOLDERS", "LIMITCOUNTNUM", "150");
  SetStatus("2MANY");
  messages.clear();
  CheckTick(frm);
  EXPECT_TRUE(MessageTexts().first().endsWith("folder to less than 150 songs."));
}

TEST_F(WatchCheckTest, NothingHappensWhileATextBoxHasTheFocus) {
  player::frmPlayer& frm = Loaded();
  ListFile("watch.vlm", Rows(3));
  SetStatus("NEW");
  frm.bSearchFocus = true;
  CheckTick(frm);
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "NEW");
  EXPECT_EQ(frm.iWatchCounter, 0) << "the next try is three seconds later";
}

// Half a second after the start the first search box takes the focus,
// which holds the check off. The DJ turns to another window without a
// click in the player (to copy songs into the watch folder, say): the box
// loses the focus, and the next check takes the new songs over.
TEST_F(WatchCheckTest, AfterTheStartNewSongsComeInOnceTheFocusLeavesTheFirstSearchBox) {
  player::frmPlayer& frm = Loaded();
  frm.TimerSpectrum.setEnabled(false);
  frm.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
  clock.Advance(0.6);
  frm.TimerSpectrum_Timer();
  ASSERT_TRUE(frm.txtSearchBox(0).hasFocus());
  ASSERT_TRUE(frm.bSearchFocus);
  ListFile("watch.vlm", Rows(3));
  SetStatus("NEW");
  CheckTick(frm);
  ASSERT_EQ(ReadRefresh("WATCHFLDR"), "NEW") << "held off while the box has the focus";

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(frm.bSearchFocus);
  CheckTick(frm);
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 3);
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "RUN");
}

// The ticker may run window events while it takes a message: a check that
// started then must find the first still at work.
TEST_F(WatchCheckTest, ACheckIsNeverStartedInsideAnother) {
  player::frmPlayer& frm = Loaded();
  SetStatus("2MANY");
  frame::SetMessageSink([&](const frame::MessageRow& row) {
    messages.push_back(row);
    player::library::CheckWatchFolders(frm);
  });
  CheckTick(frm);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "NEW");
}

TEST_F(WatchCheckTest, TheSelectedRowNumberIsKeptWhenItStillExists) {
  player::frmPlayer& frm = Loaded();
  controls::ListView& watch = frm.lvwWatchFLDR();
  for (const int rows : {5, 9}) {
    SCOPED_TRACE(rows);
    ShowList(frm, 8);
    watch.setSelectedItem(watch.ListItems(7));
    ListFile("watch.vlm", Rows(rows, "new"));
    SetStatus("NEW");
    CheckTick(frm);
    // Without its old row the reloaded list names its first row, the row
    // its filling highlighted.
    const auto selected = watch.SelectedItem();
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->Index(), rows == 9 ? 7 : 1);
    EXPECT_TRUE(selected->Selected());
    EXPECT_EQ(watch.ListItems(1).Selected(), rows != 9);
    EXPECT_EQ(Events().contains("Selected last selected song"), rows == 9);
    EXPECT_TRUE(Events().contains("Standby window is not showing"));
  }
}

TEST_F(WatchCheckTest, BehindTheStandbyWindowTheListIsTakenOverWithoutItsPlace) {
  player::frmPlayer& frm = Loaded();
  ShowList(frm, 8);
  frm.lvwWatchFLDR().setSelectedItem(frm.lvwWatchFLDR().ListItems(7));
  player::standby::frmStandby::Instance().show();
  ListFile("watch.vlm", Rows(9, "new"));
  SetStatus("NEW");
  CheckTick(frm);
  player::standby::frmStandby::Instance().hide();
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 9);
  // Row 7 is not selected again; the reloaded list names its first row.
  ASSERT_TRUE(frm.lvwWatchFLDR().SelectedItem().has_value());
  EXPECT_EQ(frm.lvwWatchFLDR().SelectedItem()->Index(), 1);
  EXPECT_FALSE(frm.lvwWatchFLDR().ListItems(7).Selected());
  EXPECT_EQ(MessageTexts(), QStringList{"New Songs Added to Watch Folder."});
  EXPECT_FALSE(Events().contains("Standby window is not showing"));
}

}  // namespace
}  // namespace player_test
