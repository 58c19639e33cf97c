// The panel's command dispatcher reached through the buttons: the event
// line of every press, the menus of the button column with the pop-up
// opening rule, the New Songs review guard, the list selector, the delayed
// closes and the closing of every playlist pop-up.
#include <QDateTime>
#include <QDir>

#include "frame/Messages.h"
#include "platform/Clock.h"
#include "player/panels/Dispatcher.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"

namespace player_test {
namespace {

// Fixture for the dispatcher tests: Open reads whether a pop-up of the picPLMenu array is shown,
// and SelectSong gives the visible list a selected row whose file exists.
class DispatcherTest : public PlayerTest {
 protected:
  bool Open(int Index) { return Window().picPLMenu()(Index).Visible(); }
  // A row of a song file that exists, selected in the list shown.
  QString SelectSong(const QString& name) {
    // The file is put in the profile and given a few bytes so that a check for its existence finds
    // it; the path goes in the last column, where the lists keep Filename.
    const QString path = Profile(name);
    WriteFile(path, "ID3");
    controls::ListView& list = *Window().Playlists().GetVisibleList();
    auto row = list.ListItems.Add("1");
    row.setSubItems(list.ColumnHeaders.Count() - 1, path);
    row.setSelected(true);
    list.setSelectedItem(row);
    return path;
  }
};

TEST_F(DispatcherTest, EveryPressWritesItsCodeAndAButtonWithoutACommandChangesNothing) {
  player::frmPlayer& frm = Load();
  for (int index : {15, 0, 101}) {
    ClickButton(frm, index);
    EXPECT_EQ(Events().last(), "PL Code:" + QString::number(index));
  }
  // A direct call with an index past the buttons still writes its code to the event line.
  frm.picPLMenu_Click(200);  // out of range, from code
  EXPECT_EQ(Events().last(), "PL Code:200");
  // Menu 15 is exempt because button 15 was pressed above; 22, 34 and 105 must all still be
  // closed.
  for (int index : {15, 22, 34, 105}) EXPECT_FALSE(Open(index) && index != 15) << index;
}

TEST_F(DispatcherTest, AColumnButtonOpensItsMenuBesideItAndASecondPressClosesIt) {
  player::frmPlayer& frm = Load();
  SelectSong("song.mp3");
  struct Case {
    int button, menu;
  };
  // Each button of the column opens its own first-level menu: 2 opens 15, 4 opens 34, 8 opens 105,
  // each with connector 10.
  for (Case c : {Case{2, 15}, Case{4, 34}, Case{8, 105}}) {
    SCOPED_TRACE(c.button);
    ClickButton(frm, c.button);
    ASSERT_TRUE(Open(c.menu));
    EXPECT_TRUE(Open(10));
    EXPECT_EQ(frm.picPLMenu()(c.menu).Left(), 1185);
    // The connector stands level with the button that opened the menu.
    EXPECT_EQ(frm.picPLMenu()(10).Left(), 1095);
    // The connector's Top is the panel's Top plus the button's Top: with panel 0 at 300 and the
    // button at 600, the connector stands at 900.
    EXPECT_EQ(frm.picPLMenu()(10).Top(), frm.picPLMenu()(0).Top() + frm.picPLMenu()(c.button).Top());
    ClickButton(frm, c.button);
    EXPECT_FALSE(Open(c.menu));
    EXPECT_FALSE(Open(10));
  }
  // Opening one first-level menu closes the other.
  ClickButton(frm, 2);
  ClickButton(frm, 8);
  EXPECT_FALSE(Open(15));
  EXPECT_TRUE(Open(105));
}

TEST_F(DispatcherTest, SendToWithoutASongClosesThePopUpsAndSongInfoNamesAFileWithoutInformation) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  // Send To with no selected row opens nothing and also closes menu 105, left open by button 8.
  ClickButton(frm, 2);  // nothing selected
  EXPECT_FALSE(Open(105));
  EXPECT_FALSE(Open(15));
  // A file type without Song Information opens no menu 34 and names its type in the ticker
  // instead.
  SelectSong("song.WMA");
  ClickButton(frm, 4);
  EXPECT_FALSE(Open(34));
  EXPECT_TRUE(frm.lblMessage->Caption().startsWith("This file does not have Song Information"));
  EXPECT_TRUE(frm.lblMessage->Caption().contains("This file is: WMA"));
}

TEST_F(DispatcherTest, TheNewSongsReviewKeepsTheColumnButtonsStill) {
  player::frmPlayer& frm = Load();
  SelectSong("song.mp3");
  // Menu 129 on top of playlist page 9 stands for the New Songs review in progress.
  frm.picPlaylists(9).show();
  frm.picPLMenu()(129).show();
  for (int index : {2, 4, 8}) {
    ClickButton(frm, index);
    EXPECT_EQ(Events().last(), "PL Code:" + QString::number(index));
  }
  for (int menu : {15, 34, 105}) EXPECT_FALSE(Open(menu)) << menu;
  // Hiding menu 129 alone lifts the guard, though page 9 stays shown.
  frm.picPLMenu()(129).hide();
  ClickButton(frm, 8);
  EXPECT_TRUE(Open(105));
}

TEST_F(DispatcherTest, ThePlaylistTitleOpensAndClosesTheListSelectorBesideOtherPopUps) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  QTest::mouseClick(frm.picPlaylistTitle, Qt::LeftButton, {}, Centre(*frm.picPlaylistTitle));
  EXPECT_TRUE(Open(148));
  EXPECT_TRUE(Open(105));
  // The list selector opens at a fixed size while menu 105 stays open beside it.
  EXPECT_EQ(frm.picPLMenu()(148).Width(), 2250);
  EXPECT_EQ(frm.picPLMenu()(148).Height(), 5340);
  QTest::mouseClick(frm.picPlaylistTitle, Qt::LeftButton, {}, Centre(*frm.picPlaylistTitle));
  EXPECT_FALSE(Open(148));
}

TEST_F(DispatcherTest, DelayedClosesRunOnTheMonotonicClockAcrossMidnight) {
  // The wall clock starts 100 ms before midnight, so the second Advance crosses into the next day.
  platform::FakeClock clock(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 900)));
  platform::setClock(&clock);
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  QTest::mouseClick(frm.picPlaylistTitle, Qt::LeftButton, {}, Centre(*frm.picPlaylistTitle));
  player::panels::ArmCloseTrackPlays(frm);
  player::panels::ArmCloseSelectPlaylist(frm);
  clock.Advance(0.05);
  player::panels::RunDelayedCloses(frm);
  EXPECT_TRUE(Open(105));
  EXPECT_TRUE(Open(148));
  // At 0.15 s the playlist selector's close has run and cleared its flag, while the track plays
  // close is still waiting; it runs by 0.25 s.
  clock.Advance(0.1);  // past midnight on the wall clock
  player::panels::RunDelayedCloses(frm);
  EXPECT_TRUE(Open(105));
  EXPECT_FALSE(Open(148));
  EXPECT_FALSE(frm.bCloseSelectPlaylist);
  clock.Advance(0.1);
  player::panels::RunDelayedCloses(frm);
  EXPECT_FALSE(Open(105));
  EXPECT_FALSE(frm.bCloseTrackPlays);
  player::panels::RunDelayedCloses(frm);  // one-shot: nothing opens again
  EXPECT_FALSE(Open(105));
  // Unset before the local clock leaves scope.
  platform::setClock(nullptr);
}

TEST_F(DispatcherTest, ClosingThePopUpsLeavesTheReviewTheEventLogAndTheHelpOpen) {
  player::frmPlayer& frm = Load();
  for (int index : {10, 11, 15, 22, 21, 34, 46, 52, 64, 101, 105, 111, 115, 119, 126, 127, 148, 129, 149, 158})
    frm.picPLMenu()(index).show();
  frm.picWatchList->show();
  frm.bMovingFiles = true;
  const int eventsBefore = Events().size();
  // Menus 129, 149 and 158 stay open. While files are moving, the ticker says so and bMovingFiles
  // stays set.
  frm.CloseAllPLWindows();
  for (int index : {10, 11, 15, 22, 21, 34, 46, 52, 64, 101, 105, 111, 115, 119, 126, 127, 148})
    EXPECT_FALSE(Open(index)) << index;
  for (int index : {129, 149, 158}) EXPECT_TRUE(Open(index)) << index;
  EXPECT_FALSE(frm.picWatchList->Visible());
  EXPECT_EQ(frm.lblMessage->Caption(), "Moving of files is still in operation...");
  EXPECT_TRUE(frm.bMovingFiles);
  // A second call with nothing open still logs its line, hence the count of 2.
  frm.CloseAllPLWindows();
  const QStringList events = Events().mid(eventsBefore);
  EXPECT_EQ(events.count("Closed all playlist windows"), 2);
}

}  // namespace
}  // namespace player_test
