// The move-songs panel through its controls: opening it from the More
// menu, the four arrows, Start's question, Close, the buttons' looks and
// the lists' hold on the keyboard focus.
#include <QHeaderView>

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "player/organiser/OrganiserTest.h"
#include "platform/listview/ListViewWidget.h"
#include "player/support/ListClicks.h"

namespace player_test {
namespace {

class MovePanelTest : public OrganiserTest {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    Load();
    modVariables::sOrganizePath = Music();
  }
  void Songs(std::initializer_list<const char*> titles) {
    for (const char* title : titles) AddRow(Window().lvwWatchFLDR(), title, QString(title) + " artist", Watch() + title + ".mp3", "Pop");
  }
  QStringList Rows(int index) {
    QStringList rows;
    controls::ListView& list = player::organiser::lstvwMoveSongs(Window(), index);
    for (int i = 1; i <= list.ListItems.Count(); ++i) {
      const controls::ListItem row = list.ListItems(i);
      rows << row.Text() + "|" + row.SubItems(1) + "|" + row.SubItems(2) + "|" + row.Tag();
    }
    return rows;
  }
  QString Row(const char* title) {
    return QString(title) + "|" + title + " artist|Pop|" + Watch() + title + ".mp3";
  }
  bool PanelShown() { return Window().picWatchList->isVisible(); }
  bool BoxShown() { return Window().picPLMenu()(101).isVisible(); }
  int Shows(int Index) {
    for (int n = 51; n <= 64; ++n)
      if (Window().picMSButtons(Index).Picture() == Window().imgTimerPics.ListImages(n).Picture) return n;
    return 0;
  }
};

TEST_F(MovePanelTest, OpeningOffersTheWatchFolderSongsAndShowsTheDestination) {
  Songs({"A", "B"});
  modVariables::sOrganizePath = TempFolder() + "my music";
  OpenPanel();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Rows(0), (QStringList{Row("A"), Row("B")}));
  EXPECT_TRUE(Rows(1).isEmpty());
  EXPECT_EQ(Window().lblSongInfo(22).Caption(), "my music");
  EXPECT_EQ(Window().picWatchList->Width(), 14010);
}

// The DJ sees each song's genre, which decides whether it moves, without
// scrolling either list sideways.
TEST_F(MovePanelTest, TitleArtistAndGenreAreAllInSight) {
  Songs({"A"});
  OpenPanel();
  for (int index : {0, 1}) {
    controls::ListViewWidget& view = *player::organiser::lstvwMoveSongs(Window(), index).View();
    view.Sync();
    const QHeaderView& header = *view.header();
    EXPECT_LE(header.sectionPosition(2) + header.sectionSize(2), view.width()) << index;
  }
}

TEST_F(MovePanelTest, AnEmptyWatchFolderListLeavesThePanelShut) {
  OpenPanel();
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Told("any Watch Folder songs to move")) << Ticker().toStdString();
}

TEST_F(MovePanelTest, ASongOnADeckBringsAWarningButThePanelOpens) {
  Songs({"A"});
  modVariables::lngP1Channel = 7;
  OpenPanel();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Told("move files while playing music")) << Ticker().toStdString();
}

TEST_F(MovePanelTest, ArrowsMoveOneOrAllSongsAndBackWithTheirPaths) {
  Songs({"A", "B", "C"});
  OpenPanel();
  ClickRow(player::organiser::lstvwMoveSongs(Window(), 0), 2);
  Click(0);
  EXPECT_EQ(Rows(0), (QStringList{Row("A"), Row("C")}));
  EXPECT_EQ(Rows(1), QStringList{Row("B")});
  Click(1);
  EXPECT_TRUE(Rows(0).isEmpty());
  EXPECT_EQ(Rows(1), (QStringList{Row("B"), Row("A"), Row("C")}));
  ClickRow(player::organiser::lstvwMoveSongs(Window(), 1), 1);
  Click(3);
  EXPECT_EQ(Rows(0), QStringList{Row("B")});
  Click(2);
  EXPECT_EQ(Rows(0), (QStringList{Row("B"), Row("A"), Row("C")}));
  EXPECT_TRUE(Rows(1).isEmpty());
  // Nothing to take: nothing happens.
  Click(3);
  Click(2);
  EXPECT_EQ(Rows(0).size(), 3);
}

// An arrow for one song while its list has rows but none selected: each
// step that needs the row is an error for the reporter, whatever the
// answer no row is copied or removed, and after Ignore the list still gets
// the keyboard focus.
TEST_F(MovePanelTest, AnArrowWithoutASelectedRowReportsEachStepThatNeedsIt) {
  Songs({"A", "B", "C"});
  player::frmPlayer& frm = Window();
  frm.show();
  OpenPanel();
  controls::ListView& from = player::organiser::lstvwMoveSongs(frm, 0);
  controls::ListView& to = player::organiser::lstvwMoveSongs(frm, 1);
  Click(1);
  ClickRow(to, 3);
  Click(3);
  ASSERT_EQ(Rows(0), QStringList{Row("C")});
  ASSERT_EQ(Rows(1), (QStringList{Row("A"), Row("B")}));

  struct Case {
    int arrow;
    controls::ListView* list;  // the list the arrow takes from
    controls::ListView* other;
  };
  for (const Case& c : {Case{3, &to, &from}, Case{0, &from, &to}}) {
    SCOPED_TRACE(c.arrow);
    c.list->setSelectedItem(std::nullopt);
    ASSERT_FALSE(c.list->SelectedItem());
    c.other->SetFocus();
    QCoreApplication::processEvents();
    // The log's answer is Ignore: the copy, Artist, Genre, path and removal
    // each fail, then the focus goes to the list.
    modVariables::sErrorText.clear();
    Click(c.arrow);
    QCoreApplication::processEvents();
    EXPECT_EQ(modVariables::sErrorText.count("ERROR NUM:91"), 5) << modVariables::sErrorText.toStdString();
    EXPECT_EQ(modVariables::sErrorText.count("Form frmPlayer in picMSButtons_Click function."), 5);
    EXPECT_TRUE(c.list->View()->hasFocus());
    EXPECT_EQ(Rows(0), QStringList{Row("C")});
    EXPECT_EQ(Rows(1), (QStringList{Row("A"), Row("B")}));
  }

  // The focus the error handling gave the list chose no row. Asked, Retry
  // runs the failing step again and Abort leaves the command.
  ASSERT_FALSE(from.SelectedItem());
  modErrorHandling::sErrorProfile = "JUSTNOTIFY";
  dialogs.ExpectMsgBox("picMSButtons_Click", platform::vbRetry);
  dialogs.ExpectMsgBox("picMSButtons_Click", platform::vbAbort);
  Click(0);
  EXPECT_EQ(dialogs.Asked().size(), 2);
  EXPECT_EQ(Rows(0), QStringList{Row("C")});
  EXPECT_EQ(Rows(1), (QStringList{Row("A"), Row("B")}));
}

TEST_F(MovePanelTest, StartAsksTheQuestionAndNoLeavesEverything) {
  Songs({"A"});
  OpenPanel();
  Click(4);
  ASSERT_TRUE(BoxShown());
  player::frmPlayer& frm = Window();
  EXPECT_EQ(frm.lblPlaylistInfo()(11).Caption(), "\r\nThis will start moving files?");
  EXPECT_EQ(frm.lblPlaylistInfo()(12).Caption(), "movefiles");
  EXPECT_EQ(frm.lblPlaylistInfo()(13).Caption(), "No in 5");
  EXPECT_TRUE(frm.chkShutdownPC->isHidden());
  EXPECT_TRUE(frm.picPLMenu()(104).isHidden());
  EXPECT_EQ(frm.picPLMenu()(101).Left(), 5595);
  ClickButton(frm, 103);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Rows(0).size(), 1);
  EXPECT_NE(ReadRefresh("WATCHFLDR"), "PAUSE");
}

TEST_F(MovePanelTest, CloseShutsThePanelAndAPendingQuestion) {
  Songs({"A"});
  OpenPanel();
  Click(4);
  Click(5);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(BoxShown());
}

TEST_F(MovePanelTest, ButtonsSinkWhileTheLeftButtonHoldsThem) {
  Songs({"A"});
  OpenPanel();
  struct Case {
    int index, resting, pressed;
  };
  for (const Case& c : {Case{0, 51, 52}, Case{1, 53, 54}, Case{2, 57, 58}, Case{3, 55, 56}, Case{5, 63, 64}}) {
    controls::PictureBox& box = Window().picMSButtons(c.index);
    QTest::mousePress(&box, Qt::RightButton, {}, Centre(box));
    EXPECT_EQ(Shows(c.index), c.resting) << c.index;
    QTest::mouseRelease(&box, Qt::RightButton, {}, Centre(box));
    QTest::mousePress(&box, Qt::LeftButton, {}, Centre(box));
    EXPECT_EQ(Shows(c.index), c.pressed) << c.index;
    QTest::mouseRelease(&box, Qt::LeftButton, {}, Centre(box));
    EXPECT_EQ(Shows(c.index), c.resting) << c.index;
  }
  controls::PictureBox& start = Window().picMSButtons(4);
  QTest::mousePress(&start, Qt::LeftButton, {}, Centre(start));
  EXPECT_EQ(Shows(4), 60);
  QTest::mouseRelease(&start, Qt::LeftButton, {}, Centre(start));
  EXPECT_EQ(Shows(4), 59);
}

TEST_F(MovePanelTest, AMoveListKeepsTheKeyboardFocusFlagWhileItHasTheFocus) {
  Songs({"A"});
  Window().show();
  OpenPanel();
  ClickRow(player::organiser::lstvwMoveSongs(Window(), 0), 1);
  player::organiser::lstvwMoveSongs(Window(), 0).SetFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Window().bSearchFocus);
  player::organiser::lstvwMoveSongs(Window(), 1).SetFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Window().bSearchFocus);
  player::organiser::lstvwMoveSongs(Window(), 1).View()->clearFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Window().bSearchFocus);
}

}  // namespace
}  // namespace player_test
