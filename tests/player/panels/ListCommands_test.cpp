// The More menu's list commands through their buttons: Save Playlist As
// with its modes, the saved playlists panel, Clear Playlist, Track Plays
// and Mix-Up.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include "lists/SavedPlaylistNames.h"
#include "platform/listview/ListViewWidget.h"
#include "player/panels/PanelSupport.h"
#include "player/support/ListClicks.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

class ListCommandsTest : public PlayerTest {
 protected:
  bool Open(int Index) { return Window().picPLMenu()(Index).Visible(); }
  void Fill(controls::ListView& list, int rows) {
    const int columns = list.ColumnHeaders.Count();
    for (int i = 1; i <= rows; ++i) {
      auto row = list.ListItems.Add(QString::number(i));
      for (int c = 1; c < columns - 1; ++c) row.setSubItems(c, QString("r%1c%2").arg(i).arg(c));
      row.setSubItems(columns - 1, QString("/music/song %1.mp3").arg(i));
    }
  }
  QStringList Rows(controls::ListView& list) {
    QStringList rows;
    for (int i = 1; i <= list.ListItems.Count(); ++i) {
      QStringList cells{list.ListItems(i).Text()};
      for (int c = 1; c < list.ColumnHeaders.Count(); ++c) cells << list.ListItems(i).SubItems(c);
      rows << cells.join('|');
    }
    return rows;
  }
  void TypeName(const QString& name) {
    controls::TextBox& box = Window().txtMP3Info()(5);
    box.setText(QString());
    QTest::keyClicks(&box, name);
  }
  QString Saved(const QString& name) { return lists::SavedFolder() + name; }
  void ShowList(int page) {
    player::views::ShowPage(Window(), page);
    Window().iViewPLIndex = page;
  }
};

TEST_F(ListCommandsTest, SaveAsThenLoadOfA500RowListGivesTheSameRows) {
  player::frmPlayer& frm = Load();
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 500);
  ClickButton(frm, 8);
  ClickButton(frm, 110);
  ASSERT_TRUE(Open(115));
  EXPECT_FALSE(Open(118));  // no name yet
  TypeName("Friday set");
  ASSERT_TRUE(Open(118));
  ClickButton(frm, 118);
  EXPECT_TRUE(QFile::exists(Saved("Friday set.spl")));
  EXPECT_FALSE(Open(115));
  EXPECT_TRUE(Open(105));  // the More menu stays

  ShowList(5);
  ClickButton(frm, 109);
  ASSERT_TRUE(Open(111));
  controls::ListView& saved = frm.lvwSavedPlaylists();
  ASSERT_EQ(saved.ListItems.Count(), 1);
  saved.setSelectedItem(saved.ListItems(1));
  ClickButton(frm, 113);
  EXPECT_FALSE(Open(111));
  EXPECT_EQ(Rows(frm.lvwRequests()), Rows(frm.lvwDJPlaylist()));
  EXPECT_EQ(frm.lvwRequests().ListItems.Count(), 500);
}

// A name the DJ typed is selected by a click back into the name box, so
// that the next name typed replaces it: the list is saved under that one.
TEST_F(ListCommandsTest, AClickBackIntoTheNameBoxSelectsTheNameToTypeOver) {
  player::frmPlayer& frm = Load();
  frm.show();
  frm.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 2);
  WriteFile(Saved("Friday.spl"), "taken");
  ClickButton(frm, 8);
  ClickButton(frm, 110);
  controls::TextBox& name = frm.txtMP3Info()(5);
  ASSERT_TRUE(name.hasFocus());
  QTest::keyClicks(&name, "Friday");
  ASSERT_TRUE(frm.chkOverwrite().Visible());  // the name is taken
  QTest::mouseClick(&frm.chkOverwrite(), Qt::LeftButton);
  ASSERT_FALSE(name.hasFocus());
  QTest::mouseClick(&name, Qt::LeftButton, {}, name.rect().center());
  QTest::keyClicks(&name, "Saturday");
  EXPECT_EQ(name.Text(), "Saturday");
  ClickButton(frm, 118);
  EXPECT_TRUE(QFile::exists(Saved("Saturday.spl")));
  EXPECT_EQ(ReadFile(Saved("Friday.spl")), "taken");
}

TEST_F(ListCommandsTest, TheSaveBoxModes) {
  player::frmPlayer& frm = Load();
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 3);
  WriteFile(Saved("taken.spl"), "1\tT\tA\tt\tg\t/x\r\n");
  ClickButton(frm, 8);
  ClickButton(frm, 110);
  controls::Label& caption = frm.lblPlaylistInfo()(14);

  // A taken name: Save hidden, "Overwrite?" offered; a Save press writes nothing.
  TypeName("taken");
  EXPECT_FALSE(Open(118));
  EXPECT_TRUE(frm.chkOverwrite().Visible());
  EXPECT_EQ(caption.Caption(), "This name is already taken");
  frm.picPLMenu_Click(118);
  EXPECT_EQ(ReadFile(Saved("taken.spl")), "1\tT\tA\tt\tg\t/x\r\n");
  frm.chkOverwrite().setValue(controls::vbChecked);
  EXPECT_TRUE(Open(118));
  ClickButton(frm, 118);
  EXPECT_NE(ReadFile(Saved("taken.spl")), "1\tT\tA\tt\tg\t/x\r\n");

  // Burn copy: Save shown, Cancel and the name box hidden, the iPod box hidden and clear.
  ClickButton(frm, 110);
  frm.chkLogOptions()(4).setValue(controls::vbChecked);
  frm.chkLogOptions()(3).setValue(controls::vbChecked);
  EXPECT_TRUE(Open(118));
  EXPECT_FALSE(Open(117));
  EXPECT_FALSE(frm.txtMP3Info()(5).Visible());
  EXPECT_FALSE(frm.chkLogOptions()(4).Visible());
  EXPECT_EQ(frm.chkLogOptions()(4).Value(), controls::vbUnchecked);
  EXPECT_EQ(caption.Caption(), "Click 'Save' to start copying");
  frm.chkLogOptions()(3).setValue(controls::vbUnchecked);
  EXPECT_TRUE(Open(117));
  EXPECT_TRUE(frm.txtMP3Info()(5).Visible());

  // iPod list: Save follows the name only, taken or not.
  frm.chkLogOptions()(4).setValue(controls::vbChecked);
  TypeName("taken");
  EXPECT_TRUE(Open(118));
  EXPECT_FALSE(frm.chkOverwrite().Visible());
  EXPECT_EQ(caption.Caption(), "Please enter a playlist name");

  // Reopening unticks the iPod box and empties the name.
  ClickButton(frm, 110);
  ClickButton(frm, 110);
  EXPECT_EQ(frm.chkLogOptions()(4).Value(), controls::vbUnchecked);
  EXPECT_TRUE(frm.txtMP3Info()(5).Text().isEmpty());

  // An empty list: no name box, no Save.
  ShowList(5);
  ClickButton(frm, 110);
  ClickButton(frm, 110);
  EXPECT_FALSE(frm.txtMP3Info()(5).Visible());
  EXPECT_FALSE(Open(118));
  EXPECT_EQ(caption.Caption(), "No songs in current playlist");
}

// The burn copy ticked with the mouse, whatever the DJ did in the box
// first: the box ends in copy mode with Save to start it.
TEST_F(ListCommandsTest, TickingTheBurnCopyAfterANameOffersSaveToCopy) {
  player::frmPlayer& frm = Load();
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 3);
  frm.show();
  ClickButton(frm, 8);
  controls::CheckBox& burn = frm.chkLogOptions()(3);
  controls::CheckBox& iPod = frm.chkLogOptions()(4);
  auto tick = [](controls::CheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); };
  struct Order {
    const char* name;
    bool iPodFirst;
    bool burnFirst;  // ticked and unticked before the name is typed
  };
  for (const Order& order : {Order{"name, then tick", false, false}, Order{"iPod list and name, then tick", true, false},
                             Order{"tick, untick, name, tick", false, true}}) {
    SCOPED_TRACE(order.name);
    ClickButton(frm, 110);
    if (!Open(115)) ClickButton(frm, 110);
    ASSERT_EQ(burn.Value(), controls::vbUnchecked);
    if (order.iPodFirst) tick(iPod);
    if (order.burnFirst) {
      tick(burn);
      tick(burn);
      EXPECT_TRUE(Open(117));
      EXPECT_FALSE(Open(118));
    }
    TypeName("Friday set");
    ASSERT_TRUE(Open(118));
    tick(burn);
    ASSERT_EQ(burn.Value(), controls::vbChecked);
    EXPECT_TRUE(Open(118));
    EXPECT_FALSE(Open(117));
    EXPECT_FALSE(frm.txtMP3Info()(5).Visible());
    EXPECT_TRUE(frm.txtMP3Info()(5).Text().isEmpty());
    EXPECT_TRUE(Open(160));
    EXPECT_FALSE(iPod.Visible());
    EXPECT_EQ(iPod.Value(), controls::vbUnchecked);
    EXPECT_FALSE(frm.chkOverwrite().Visible());
    EXPECT_EQ(frm.lblPlaylistInfo()(14).Caption(), "Click 'Save' to start copying");
    tick(burn);  // back to naming a saved playlist
  }
}

// A burn copy the list refused leaves "Copy files" ticked: the next opening
// shows the copy Save would start, not a name box it would ignore, and the
// iPod list is chosen only once the copy is unticked.
TEST_F(ListCommandsTest, ABoxReopenedAfterARefusedCopyShowsWhatSaveWillDo) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", (TempFolder() + "home").toUtf8());
  const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
  player::frmPlayer& frm = Load();
  frm.show();
  Fill(frm.lvwFull(), 2);
  Fill(frm.lvwDJPlaylist(), 2);
  controls::CheckBox& burn = frm.chkLogOptions()(3);
  controls::CheckBox& iPod = frm.chkLogOptions()(4);
  auto tick = [](controls::CheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); };
  ShowList(1);
  ClickButton(frm, 8);
  ClickButton(frm, 110);
  tick(burn);
  ClickButton(frm, 118);  // refused: the Library
  ASSERT_EQ(burn.Value(), controls::vbChecked);

  ShowList(3);
  ClickButton(frm, 8);
  if (Open(115)) ClickButton(frm, 110);
  ClickButton(frm, 110);
  ASSERT_TRUE(Open(115));
  EXPECT_TRUE(Open(160));
  EXPECT_FALSE(frm.txtMP3Info()(5).Visible());
  EXPECT_FALSE(iPod.Visible());
  EXPECT_TRUE(Open(118));
  EXPECT_EQ(frm.lblPlaylistInfo()(14).Caption(), "Click 'Save' to start copying");

  tick(burn);
  EXPECT_FALSE(Open(160));
  EXPECT_TRUE(frm.txtMP3Info()(5).Visible());
  ASSERT_TRUE(iPod.Visible());
  tick(iPod);
  TypeName("Friday set");
  ASSERT_TRUE(Open(118));
  ClickButton(frm, 118);
  EXPECT_FALSE(QDir(TempFolder() + "home/Burn").exists());
}

TEST_F(ListCommandsTest, ANameWithAPathInItSavesNothing) {
  player::frmPlayer& frm = Load();
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 2);
  ClickButton(frm, 8);
  for (const QString& name : {QString("../escape"), QString("a/b"), QString(".."), QString("..\\up")}) {
    SCOPED_TRACE(name.toStdString());
    ClickButton(frm, 110);
    if (!Open(115)) ClickButton(frm, 110);
    TypeName(name);
    EXPECT_FALSE(Open(118));
    frm.picPLMenu_Click(118);  // pressed all the same
    // The iPod export takes the same name rule.
    frm.chkLogOptions()(4).setValue(controls::vbChecked);
    frm.picPLMenu_Click(118);
    frm.chkLogOptions()(4).setValue(controls::vbUnchecked);
  }
  EXPECT_FALSE(QFile::exists(Profile("playlists/escape.spl")));
  EXPECT_FALSE(QFile::exists(Saved("a/b.spl")));
  QDir saved(lists::SavedFolder());
  EXPECT_TRUE(saved.entryList(QDir::Files | QDir::Hidden).isEmpty()) << saved.entryList().join(",").toStdString();
}

TEST_F(ListCommandsTest, RemoveDeletesTheChosenPlaylistByItsNameAndNothingWithoutAChoice) {
  player::frmPlayer& frm = Load();
  for (const char* name : {"alpha", "beta", "gamma"}) WriteFile(Saved(QString(name) + ".spl"), "1\tT\tA\tt\tg\t/x\r\n");
  ClickButton(frm, 8);
  ClickButton(frm, 109);
  controls::ListView& saved = frm.lvwSavedPlaylists();
  ASSERT_EQ(saved.ListItems.Count(), 3);
  // Sorted by name the other way: the rows' numbers no longer follow them.
  saved.setSortKey(1);
  saved.setSortOrder(controls::lvwDescending);
  saved.setSorted(true);
  ASSERT_EQ(saved.ListItems(1).SubItems(1), "gamma");
  ASSERT_EQ(saved.ListItems(1).Text(), "3");
  saved.setSelectedItem(saved.ListItems(1));
  ClickButton(frm, 112);
  EXPECT_FALSE(QFile::exists(Saved("gamma.spl")));
  EXPECT_TRUE(QFile::exists(Saved("alpha.spl")));
  EXPECT_TRUE(QFile::exists(Saved("beta.spl")));
  EXPECT_EQ(saved.ListItems.Count(), 2);

  saved.setSelectedItem(std::nullopt);
  ClickButton(frm, 112);
  EXPECT_EQ(saved.ListItems.Count(), 2);
  EXPECT_TRUE(QFile::exists(Saved("alpha.spl")));
  EXPECT_TRUE(QFile::exists(Saved("beta.spl")));
}

// The panel opens with its first playlist highlighted, in the list and on
// screen, and Remove deletes the file of the playlist highlighted: the
// first, and after a click on the second row, that one.
TEST_F(ListCommandsTest, RemoveDeletesTheHighlightedPlaylist) {
  player::frmPlayer& frm = Load();
  frm.show();
  for (const char* name : {"alpha", "beta", "gamma"}) WriteFile(Saved(QString(name) + ".spl"), "1\tT\tA\tt\tg\t/x\r\n");
  ClickButton(frm, 8);
  ClickButton(frm, 109);
  controls::ListView& saved = frm.lvwSavedPlaylists();
  ASSERT_EQ(saved.ListItems.Count(), 3);
  ASSERT_EQ(saved.ListItems(1).SubItems(1), "alpha");
  EXPECT_TRUE(saved.ListItems(1).Selected());
  QCoreApplication::processEvents();
  EXPECT_EQ(saved.View()->selectionModel()->selectedRows(), QModelIndexList{saved.View()->model()->index(0, 0)});
  ClickButton(frm, 112);
  EXPECT_FALSE(QFile::exists(Saved("alpha.spl")));
  EXPECT_TRUE(QFile::exists(Saved("beta.spl")));
  EXPECT_TRUE(QFile::exists(Saved("gamma.spl")));

  ClickRow(saved, 2);
  ASSERT_EQ(saved.ListItems(2).SubItems(1), "gamma");
  ClickButton(frm, 112);
  EXPECT_FALSE(QFile::exists(Saved("gamma.spl")));
  EXPECT_TRUE(QFile::exists(Saved("beta.spl")));
  EXPECT_EQ(saved.ListItems.Count(), 1);
}

// On the opened panel, under the list and clear of it, Ok stands at the
// lower left and Remove at the lower right, level with it.
TEST_F(ListCommandsTest, TheSavedPlaylistsPanelHasOkAtTheLowerLeftAndRemoveAtTheLowerRight) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  ClickButton(frm, 109);
  ASSERT_TRUE(Open(111));
  const QRect panel = frm.picPLMenu()(111).rect(), list = frm.lvwSavedPlaylists().View()->geometry();
  const QRect ok = frm.picPLMenu()(113).geometry(), remove = frm.picPLMenu()(112).geometry();
  EXPECT_TRUE(Open(113) && Open(112));
  EXPECT_TRUE(panel.contains(ok) && panel.contains(remove));
  EXPECT_GT(ok.top(), list.bottom());
  EXPECT_EQ(ok.top(), remove.top());
  EXPECT_EQ(ok.left(), list.left());
  EXPECT_EQ(remove.right(), list.right());
}

// The list reaches across the opened panel, from the column right of the
// connector to the panel's right edge, and down to the buttons under it.
TEST_F(ListCommandsTest, TheSavedPlaylistsListFillsItsOpenedPanel) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  ClickButton(frm, 109);
  ASSERT_TRUE(Open(111));
  const QRect panel = frm.picPLMenu()(111).rect(), list = frm.lvwSavedPlaylists().View()->geometry();
  const QRect ok = frm.picPLMenu()(113).geometry();
  EXPECT_TRUE(panel.contains(list));
  EXPECT_LE(panel.right() - list.right(), 5) << "list " << list.width() << " wide in a panel " << panel.width();
  EXPECT_LE(ok.top() - list.bottom(), 5);
  EXPECT_LE(panel.bottom() - ok.bottom(), 10);
}

TEST_F(ListCommandsTest, LoadingASavedPlaylistIsRefusedOnListsTheDJDoesNotFill) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  ClickButton(frm, 109);
  ShowList(1);
  ClickButton(frm, 113);
  EXPECT_TRUE(frm.lblMessage->Caption().startsWith("Cannot load saved playlists to 'Library'..."));
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Change playlists and try again."));
  EXPECT_TRUE(Open(111));
}

TEST_F(ListCommandsTest, ClearPlaylistEmptiesOnlyTheHandFilledLists) {
  player::frmPlayer& frm = Load();
  struct Case {
    int page;
    const char* refusal;  // nullptr: cleared
  };
  const Case cases[] = {{1, "Cannot clear 'Library'..."},   {2, "Cannot clear 'Most Played'..."},
                        {6, "Cannot clear 'Watch List'..."}, {10, "Cannot clear 'iPod'..."},
                        {3, nullptr},                        {4, nullptr},
                        {5, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ShowList(c.page);
    controls::ListView& list = *frm.Playlists().GetVisibleList();
    Fill(list, 4);
    const int before = list.ListItems.Count();
    ClickButton(frm, 8);
    ClickButton(frm, 114);
    if (c.refusal) {
      EXPECT_TRUE(frm.lblMessage->Caption().startsWith(c.refusal)) << frm.lblMessage->Caption().toStdString();
      EXPECT_EQ(list.ListItems.Count(), before);
      EXPECT_TRUE(Open(105));
      ClickButton(frm, 8);
    } else {
      EXPECT_EQ(list.ListItems.Count(), 0);
      EXPECT_EQ(frm.lblPlaylistInfo()(1).Caption(), "Count: 0");
      EXPECT_FALSE(Open(105));
    }
  }
}

TEST_F(ListCommandsTest, TrackPlaysTogglesAndMixUpRefusesNotes) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 8);
  EXPECT_EQ(Shows(frm, 136), "imgButtons:42");
  ClickButton(frm, 136);
  EXPECT_EQ(Shows(frm, 136), "imgButtons:44");
  EXPECT_TRUE(frm.bCloseTrackPlays);
  ClickButton(frm, 136);
  EXPECT_EQ(Shows(frm, 136), "imgButtons:42");

  ShowList(7);
  ClickButton(frm, 137);
  EXPECT_TRUE(frm.lblMessage->Caption().startsWith("Cannot Mix-Up 'Notes'..."));
  EXPECT_TRUE(Open(105));
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// The save box and the event-log panel as the DJ sees them (pictures with
// VELMORA_SHOTS set); both fit their panels.
TEST_F(ListCommandsTest, TheSaveBoxAndTheEventLogFitTheirPanels) {
  player::frmPlayer& frm = Load();
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 12);
  ClickButton(frm, 8);
  ClickButton(frm, 110);
  TypeName("Friday set");
  frm.picPLMenu_Click(149);
  controls::PictureBox& log = frm.picPLMenu()(149);
  log.show();
  log.raise();
  for (QWidget* panel : {static_cast<QWidget*>(&frm.picPLMenu()(115)), static_cast<QWidget*>(&log)})
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isHidden()) {
        EXPECT_TRUE(panel->rect().contains(child->geometry()))
            << child->metaObject()->className() << " " << child->x() << "," << child->y() << " " << child->width()
            << "x" << child->height() << " in " << panel->width() << "x" << panel->height();
      }
  const bool shots = qEnvironmentVariableIsSet("VELMORA_SHOTS");
  if (shots) frm.grab().save(qEnvironmentVariable("VELMORA_SHOTS") + "/event_log.png");
  log.hide();
  if (shots) frm.grab().save(qEnvironmentVariable("VELMORA_SHOTS") + "/save_box.png");
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

TEST_F(ListCommandsTest, SendToSectionsAndEditMp3Refusals) {
  player::frmPlayer& frm = Load();
  ShowList(3);
  Fill(frm.lvwDJPlaylist(), 1);
  const QString path = Profile("gone.mp3");  // never written: the file is missing
  frm.lvwDJPlaylist().ListItems(1).setSubItems(frm.lvwDJPlaylist().ColumnHeaders.Count() - 1, path);
  frm.lvwDJPlaylist().setSelectedItem(frm.lvwDJPlaylist().ListItems(1));
  // Favorite Playlist opens and closes the sections beside the Send To menu.
  frm.picPLMenu()(15).show();
  ClickButton(frm, 19);
  EXPECT_TRUE(Open(22));
  EXPECT_EQ(frm.picPLMenu()(22).Left(), 4350);
  ClickButton(frm, 19);
  EXPECT_FALSE(Open(22));
  EXPECT_TRUE(Open(15));
  // A section button closes every pop-up.
  ClickButton(frm, 19);
  ClickButton(frm, 25);
  EXPECT_FALSE(Open(22));
  EXPECT_FALSE(Open(15));
  // Edit MP3 of a missing file: the message, nothing open.
  ClickButton(frm, 1);
  EXPECT_FALSE(Open(11));
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Filepath was incorrect for editing tag!"));
  // The iPod list refuses the sections and the tag editor.
  ShowList(10);
  ClickButton(frm, 19);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("You cannot add iPod songs to favorites list!"));
  ClickButton(frm, 1);
  EXPECT_TRUE(frm.lblMessage->Caption().startsWith("You cannot edit MP3 tags of songs on your iPod."));
}

}  // namespace
}  // namespace player_test
