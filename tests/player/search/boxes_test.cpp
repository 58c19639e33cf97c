// The five search slots: a label's click brings its box up, the box takes
// the focus with its text selected, the keys of a box and of a result list
// move between them, and the focus marks follow.
#include "player/search/SearchBoxes.h"
#include "player/search/SearchTest.h"
#include "player/views/ListEvents.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

using BoxesTest = SearchTest;

// Slot k open: only result list k shows; box k is up and blue, and has
// the focus when `focused`; every other slot shows its label, black, its
// box down.
void ExpectOpened(player::frmPlayer& frm, int k, bool focused) {
  SCOPED_TRACE(k);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(frm.lvwSearch(i).Visible(), i == k) << i;
    EXPECT_EQ(frm.txtSearchBox(i).Visible(), i == k) << i;
    if (i != k) {
      EXPECT_TRUE(frm.lblSearches(i).Visible()) << i;
    }
    const long ink = i == k ? controls::vbBlue : controls::vbBlack;
    EXPECT_EQ(frm.txtSearchBox(i).ForeColor(), ink) << i;
    EXPECT_EQ(frm.lblSearches(i).ForeColor(), ink) << i;
  }
  EXPECT_EQ(frm.txtSearchBox(k).hasFocus(), focused);
  EXPECT_EQ(frm.bSearchFocus, focused);
}

TEST_F(BoxesTest, ALabelsClickOpensItsSlot) {
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(Label(i).Caption(), "New Search...");
    EXPECT_EQ(Box(i).Text(), "New Search...");
    // Arriving on the Search page opened the first slot.
    EXPECT_EQ(Box(i).Visible(), i == 0);
    // The box lies exactly over its label.
    EXPECT_EQ(Box(i).geometry().topLeft(), Label(i).geometry().topLeft());
    EXPECT_LE(Box(i).geometry().bottom(), Results(0).View()->parentWidget()->height());
    EXPECT_GT(Box(i).geometry().top(), Results(i).View()->geometry().bottom());
  }
  for (int k : {2, 0, 4}) {
    QTest::mouseClick(&Label(k), Qt::LeftButton, {}, QPoint(5, 5));
    ExpectOpened(*frm, k, true);
    EXPECT_FALSE(Label(k).Visible());
    EXPECT_EQ(Box(k).selectedText(), "New Search...");
  }
  // Arriving on the Search page opens the first slot that holds no search.
  AddRow(frm->lvwFull(), "1", "Hit", "A", "/m/hit.mp3");
  Search(0, "hit");
  player::views::ShowPage(*frm, kLibrary);
  QTest::mouseClick(&frm->picPLMenu()(144), Qt::LeftButton, {}, QPoint(3, 3));
  ExpectOpened(*frm, 1, true);
  // During the start-up the slot opens but takes no focus.
  frm->bStartup = true;
  player::search::lblSearches_Click(*frm, 3);
  frm->bStartup = false;
  ExpectOpened(*frm, 3, false);
}

// The box selects its whole text on a click, also when it has the focus
// already; taking the focus it shows its result list's count and puts the
// info panel back at its notice.
TEST_F(BoxesTest, TheBoxSelectsItsTextAndResetsTheInfoPanel) {
  for (int i = 0; i < 3; ++i) AddRow(frm->lvwFull(), "1", QString("Song %1").arg(i), "A", QString("/m/%1.mp3").arg(i));
  Search(1, "song");
  ASSERT_EQ(Results(1).ListItems.Count(), 3);
  frm->lblPlaylistInfo()(1).setCaption("Count: 99");
  frm->lblPlaylistInfo()(2).setCaption("Some song\r\nSome artist");
  frm->sInfoPanelFile = "/m/0.mp3";
  QTest::mouseClick(&Label(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(frm->lblPlaylistInfo()(1).Caption(), "Count: 3");
  EXPECT_EQ(frm->lblPlaylistInfo()(2).Caption(), "Select Song For Info");
  EXPECT_EQ(frm->sInfoPanelFile, "");
  EXPECT_EQ(Box(1).selectedText(), "song");
  QTest::keyClick(frm->windowHandle(), Qt::Key_End);
  EXPECT_EQ(Box(1).selectedText(), "");
  QTest::mouseClick(&Box(1), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Box(1).selectedText(), "song");
}

// An arrow key in a box moves the focus into its result list; Left or
// Right there brings the box back. A result list taking the focus marks
// its slot blue and the others black and shows every label.
TEST_F(BoxesTest, ArrowKeysMoveBetweenBoxAndList) {
  AddRow(frm->lvwFull(), "1", "Hit", "A", "/m/hit.mp3");
  Search(2, "nothing here");  // the box stays up
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
    for (Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
      QTest::mouseClick(&Box(2), Qt::LeftButton, {}, QPoint(5, 5));
      ASSERT_TRUE(Box(2).hasFocus());
      QTest::keyClick(frm->windowHandle(), key, shift);
      EXPECT_TRUE(Results(2).View()->hasFocus()) << key;
      EXPECT_FALSE(frm->bSearchFocus) << key;
      EXPECT_TRUE(modVariables::bTextFocus) << key;
      for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(Label(i).Visible()) << i;
        EXPECT_EQ(Label(i).ForeColor(), i == 2 ? controls::vbBlue : controls::vbBlack) << i;
      }
    }
  }
  QTest::keyClick(frm->windowHandle(), Qt::Key_Left);
  ExpectOpened(*frm, 2, true);
  // Shift+Enter and Ctrl+Enter search as Enter does.
  for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier}) {
    QTest::mouseClick(&Box(2), Qt::LeftButton, {}, QPoint(5, 5));
    Type("hit");
    QTest::keyClick(frm->windowHandle(), Qt::Key_Return, held);
    EXPECT_EQ(Titles(2), QStringList{"Hit"}) << held;
    QTest::mouseClick(&Label(2), Qt::LeftButton, {}, QPoint(5, 5));
    Type("none");
    QTest::keyClick(frm->windowHandle(), Qt::Key_Return, held);
    EXPECT_EQ(Titles(2), QStringList{"No Songs Found!"}) << held;
  }
}

// The marks follow the box's focus: set while it has it, cleared when it
// loses it (even when they were clear); the focus poll then takes up the
// list on show again.
TEST_F(BoxesTest, TheFocusMarksFollowTheBox) {
  QTest::mouseClick(&Label(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(frm->bSearchFocus);
  EXPECT_TRUE(modVariables::bTextFocus);
  // The focus poll and the key filter stand aside while it is set: keypad 4
  // goes into the box instead of moving the crossfader.
  const int crossfade = modVariables::iCrossfade;
  QTest::keyClick(frm->windowHandle(), Qt::Key_4, Qt::KeypadModifier);
  EXPECT_EQ(modVariables::iCrossfade, crossfade);
  EXPECT_EQ(Box(0).Text(), "4");
  FastTick();
  EXPECT_TRUE(Box(0).hasFocus());
  // Stepping on to the Library puts the focus into its list: the marks go
  // and the poll follows the list's selection again.
  AddRow(frm->lvwFull(), "1", "One", "A", "/m/1.mp3");
  AddRow(frm->lvwFull(), "1", "Two", "A", "/m/2.mp3");
  QTest::mouseClick(&frm->picPLMenu()(145), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(frm->lvwFull().View()->hasFocus());
  EXPECT_FALSE(frm->bSearchFocus);
  Select(frm->lvwFull(), 2);
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, "/m/2.mp3");
}

// A slot opened while its page is not on screen cannot take the focus: the
// mark its caller set goes, so the focus poll is not held off for good
// (the load's delayed opening of the first slot, the keys).
TEST_F(BoxesTest, ASlotOffScreenLetsTheFocusMarkGo) {
  player::views::ShowPage(*frm, kLibrary);
  frm->lvwSearch(0).setVisible(true);  // as the load leaves it
  frm->bSearchFocus = true;
  player::views::lvwSearch_KeyDown(*frm, 0, 37, 0);
  EXPECT_FALSE(frm->bSearchFocus);
  EXPECT_FALSE(Box(0).hasFocus());
}

}  // namespace
}  // namespace player_test
