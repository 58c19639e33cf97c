// The keyboard commands on the real window: keys typed into its controls
// while it is the active window, the typed command mode and its countdown,
// and keys that must not count (another window active, the stand-by window
// shown, text boxes).
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "frame/ReplaceFile.h"
#include "frame/modVariables.h"
#include "lists/PlaylistFile.h"
#include "player/keys/KeyboardHook.h"
#include "player/window/PlayerVariables.h"
#include "platform/listview/ListViewWidget.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"
#include "player/keys/CommandMode.h"

namespace player_test {
namespace {

class KeysTest : public PlayerTest {
 protected:
  player::frmPlayer& Active() {
    player::frmPlayer& frm = Load();
    // The tests step the command mode's countdown themselves; a real tick
    // on a slow machine would lower it between their keys.
    HoldTheTicks(frm);
    frm.show();
    frm.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
    return frm;
  }
  // A key as the window system delivers it: to the window, which hands it
  // to the focused control.
  QWindow* Target() { return Window().windowHandle(); }
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Target(), key, modifiers); }
  void TypeCommand(const QString& text) {
    Type(Qt::Key_Slash);
    for (QChar c : text) Type(static_cast<Qt::Key>(c.toUpper().unicode()));
    Type(Qt::Key_Return);
  }
  qsizetype Closes() { return Events().count("Closed all playlist windows"); }
  // Counts the clicks of a deck control (the decks' own handlers are not
  // what is tested here).
  int* CountClicks(controls::ControlArray<controls::Label>& array, int index) {
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    array(index).Click = [counter] { ++*counter; };
    return counter.get();
  }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(KeysTest, AScriptedSequenceRunsEachCommandOnce) {
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 3);
  frm.iViewPLIndex = 3;
  int* play1 = CountClicks(frm.lblPlayer1Play, 1);
  int* listPlay1 = CountClicks(frm.lblPlayer1Play, 0);
  const qsizetype closes = Closes();

  Type(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 1);
  EXPECT_TRUE(frm.lvwFull().Visible());
  EXPECT_EQ(Closes(), closes + 1);  // one list switch

  Type(Qt::Key_F2);                                          // the list's own hot key
  Type(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);  // deck 1's tap: deck 1 is not playing
  EXPECT_EQ(frm.iViewPLIndex, 1);
  EXPECT_LE(*listPlay1, 1);  // F2 belongs to the list's keys, never to this map

  TypeCommand("pp1");
  EXPECT_EQ(*play1, 1);
  EXPECT_FALSE(frm.bCommandMode);
  EXPECT_TRUE(frm.sCommandString.isEmpty());
  EXPECT_FALSE(frm.bSearchFocus);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Play player 1")) << frm.lblMessage->Caption().toStdString();
  EXPECT_EQ(Closes(), closes + 1);
}

TEST_F(KeysTest, KeysCountOnlyWhileThePlayersWindowIsActiveAndTheStandbyWindowHidden) {
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 3);
  frm.iViewPLIndex = 3;

  QWidget other;
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Type(Qt::Key_L, Qt::ControlModifier);  // typed elsewhere
  Type(Qt::Key_Slash);
  EXPECT_EQ(frm.iViewPLIndex, 3);
  EXPECT_FALSE(frm.bCommandMode);
  other.hide();

  QWidget standby;
  standby.setObjectName("frmStandby");
  frm.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
  standby.show();
  frm.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
  Type(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 3);
  standby.hide();

  Type(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 1);

  // After the power-down's removal nothing acts any more.
  modWinHook::RemoveKeyboardHook();
  Type(Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 1);
}

TEST_F(KeysTest, AKeyOfferedToTheControlsParentsActsOnce) {
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 1);
  frm.iViewPLIndex = 1;
  // Ctrl+Right typed while a list has the focus: the window, the list and
  // the list's parents see it, yet the list steps only once.
  frm.lvwFull().View()->setFocus();
  Type(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 2);
}

TEST_F(KeysTest, CommandModeCommandsRefusalsAndTheCountdown) {
  player::frmPlayer& frm = Active();
  // "/" and Enter with nothing typed: the mode ends, no confirmation.
  Type(Qt::Key_Slash);
  EXPECT_TRUE(frm.bCommandMode);
  EXPECT_EQ(frm.iCommandTimer, 11);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Entered Command Mode!"));
  Type(Qt::Key_Return);
  EXPECT_FALSE(frm.bCommandMode);
  EXPECT_FALSE(frm.lblMessage->Caption().contains("Executed!"));

  // A command followed by more characters is refused.
  TypeCommand("SP12");
  EXPECT_FALSE(frm.bCommandMode);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("No command for:"));
  EXPECT_TRUE(frm.lblMessage->Caption().contains("SP12"));

  // Keypad digits add nothing; the main keyboard's 0 adds "Z".
  Type(Qt::Key_Slash);
  Type(Qt::Key_1, Qt::KeypadModifier);
  Type(Qt::Key_0);
  EXPECT_EQ(frm.sCommandString, "Z");
  EXPECT_EQ(frm.iCommandTimer, 6);
  // Ctrl+L inside the mode is only a key of the command.
  const int page = frm.iViewPLIndex;
  Type(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, page);
  EXPECT_EQ(frm.sCommandString, "ZL");

  // The countdown: the first tick finds nothing to lower, then 4 ... 1,
  // then the mode ends on the sixth tick.
  player::countdowns::CommandModeCountdown(frm);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Exiting in 5 seconds"));
  for (int shown = 4; shown >= 1; --shown) {
    player::countdowns::CommandModeCountdown(frm);
    EXPECT_TRUE(frm.lblMessage->Caption().contains(QString("Exiting in %1 seconds").arg(shown)));
  }
  player::countdowns::CommandModeCountdown(frm);
  EXPECT_FALSE(frm.bCommandMode);
  EXPECT_TRUE(frm.sCommandString.isEmpty());

  // EVENTLOG places the panel the first time and shows it; later it stays where it was.
  TypeCommand("EVENTLOG");
  controls::PictureBox& log = frm.picPLMenu()(149);
  EXPECT_TRUE(log.Visible());
  EXPECT_EQ(log.Left(), 3150);
  EXPECT_EQ(log.Height(), 3975);
  log.hide();
  log.Move(600, 600);
  TypeCommand("EVENTLOG");
  EXPECT_TRUE(log.Visible());
  EXPECT_EQ(log.Left(), 600);

  // FJKEF confirms with an empty first line.
  TypeCommand("FJKEF");
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Executed!"));
}

// Typed fast, Enter is already waiting when the command's last letter is
// handled, and the letter lets waiting events run: the command runs inside
// the letter's press. The mode ends with the command: the next keys act
// again instead of becoming a new command's characters.
TEST_F(KeysTest, ACommandRunWhileItsLastLetterIsHandledEndsTheMode) {
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 3);
  frm.iViewPLIndex = 3;
  Type(Qt::Key_Slash);
  for (Qt::Key key : {Qt::Key_E, Qt::Key_V, Qt::Key_E, Qt::Key_N, Qt::Key_T, Qt::Key_L, Qt::Key_O}) Type(key);
  QTimer::singleShot(0, &frm, [&] { QTest::keyClick(Target(), Qt::Key_Return); });
  QTest::keyPress(Target(), Qt::Key_G);
  QTest::keyRelease(Target(), Qt::Key_G);
  EXPECT_TRUE(frm.picPLMenu()(149).Visible());  // the command ran
  EXPECT_FALSE(frm.bCommandMode);
  Type(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 1);
  EXPECT_TRUE(frm.sCommandString.isEmpty());
}

TEST_F(KeysTest, TheKeypadStepsTheCrossfaderWithinItsRange) {
  player::frmPlayer& frm = Active();
  for (int i = 0; i < 200; ++i) Type(Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(modVariables::iCrossfade, 255);
  Type(Qt::Key_4, Qt::KeypadModifier);
  EXPECT_EQ(modVariables::iCrossfade, 252);  // one step back moves it at once
  Type(Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(modVariables::iCrossfade, 0);
  // In a text box the keypad types digits instead.
  frm.bSearchFocus = true;
  Type(Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(modVariables::iCrossfade, 0);
}

TEST_F(KeysTest, CtrlArrowsStepTheListsWithTheirButtonsShownPressed) {
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 1);
  frm.iViewPLIndex = 1;
  QTest::keyPress(Target(), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 2);
  EXPECT_EQ(frm.picPLMenu()(145).Picture().Number(), 121);
  QTest::keyRelease(Target(), Qt::Key_Right, Qt::ControlModifier);
  QTest::keyPress(Target(), Qt::Key_Left, Qt::ControlModifier);
  QTest::keyRelease(Target(), Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(frm.iViewPLIndex, 1);
  EXPECT_EQ(frm.picPLMenu()(144).Picture().Number(), 119);
}

// The search-list keys step through the five search lists only while one is
// shown: over the Library they find none and change nothing, and looking
// for one raises no error on the ticker.
TEST_F(KeysTest, CtrlUpAndDownWithNoSearchListShownDoNothing) {
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 1);
  frm.iViewPLIndex = 1;
  frm.lvwFull().View()->setFocus();
  const std::string ticker = frm.lblMessage->Caption().toStdString();
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
    Type(key, Qt::ControlModifier);
    EXPECT_EQ(frm.iViewPLIndex, 1);
    EXPECT_TRUE(frm.lvwFull().Visible());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(frm.lvwSearch(i).Visible()) << "search list " << i;
    EXPECT_FALSE(frm.bSearchFocus);
    EXPECT_EQ(frm.lblMessage->Caption().toStdString(), ticker);
  }
  EXPECT_EQ(modVariables::iErrorCount, 0);
}

// After a start the Library names its first row as selected, highlighted
// or not: Enter typed into the Library sends that song to the DJ Playlist
// at once, with no error for a missing selection.
TEST_F(KeysTest, EnterOnTheLibraryAfterAStartSendsItsFirstRow) {
  std::vector<lists::StoredRow> rows;
  for (const char* title : {"First", "Second"}) {
    const QString song = Profile(QStringLiteral("music/%1.mp3").arg(title));
    WriteFile(song, "ID3");
    rows.push_back({"120.0", title, "Artist", "03:00.0", "House", song});
  }
  frame::ReplaceFile(Profile("playlists/fullplaylist.vlm"), lists::WritePlaylistV2(rows));
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, 1);
  frm.iViewPLIndex = 1;
  ASSERT_EQ(frm.lvwFull().ListItems.Count(), 2);
  ASSERT_EQ(frm.lvwDJPlaylist().ListItems.Count(), 0);
  QWidget* library = frm.lvwFull().View();
  library->setFocus();

  QTest::keyClick(library, Qt::Key_Return);
  ASSERT_EQ(frm.lvwDJPlaylist().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwDJPlaylist().ListItems(1).SubItems(6), rows[0].Filename);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Added to DJ Playlist!")) << frm.lblMessage->Caption().toStdString();
  EXPECT_FALSE(modVariables::sErrorText.contains("No row is selected")) << modVariables::sErrorText.toStdString();
  EXPECT_EQ(modVariables::iErrorCount, 0);
}

}  // namespace
}  // namespace player_test
