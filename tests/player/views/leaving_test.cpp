// A selected row that leaves its list: deleted from the Library by Yes to
// the delete question, or loaded into a deck by keypad 1 from the DJ
// Playlist. The row that takes its place is the selected one, in the list
// and on screen alike, and the count line, the info panel, Load Player and
// Delete all act on it.
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTest>

#include "frame/modVariables.h"
#include "player/panels/PanelSupport.h"
#include "player/views/ViewsTest.h"

namespace player_test {
namespace {

class LeavingTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
  }
  // Three tagged songs in `list`, rows "One", "Two", "Three".
  QStringList FillSongs(controls::ListView& list) {
    list.ListItems.Clear();
    QStringList paths;
    for (const char* title : {"One", "Two", "Three"}) {
      paths << Tagged(QString(title) + ".mp3", title);
      AddSong(list, paths.last(), "1.0", title);
    }
    return paths;
  }
  // The rows the view shows selected, from 1.
  static QList<int> ShownSelected(controls::ListView& list) {
    QCoreApplication::processEvents();
    QList<int> rows;
    for (const QModelIndex& index : list.View()->selectionModel()->selectedRows()) rows << index.row() + 1;
    return rows;
  }
  // A key typed on the window, the path a real key takes: the window first,
  // then the focused control.
  void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(frm->windowHandle(), key, modifiers);
  }
  // After a row left: `title` is the row selected in the list and the only
  // one shown selected, and the next fast tick shows it and the count.
  void ExpectSelected(controls::ListView& list, const QString& path, const QString& title) {
    ASSERT_TRUE(list.SelectedItem());
    const int row = list.SelectedItem()->Index();
    EXPECT_EQ(list.ListItems(row).SubItems(2), title);
    EXPECT_EQ(ShownSelected(list), QList<int>{row});
    FastTick();
    EXPECT_EQ(Count(), QString("Count: %1").arg(list.ListItems.Count()));
    EXPECT_EQ(frm->sInfoPanelFile, path);
    EXPECT_TRUE(Info().startsWith(title)) << Info().toStdString();
  }
};

TEST_F(LeavingTest, AfterADeleteTheNextRowIsTheSelectedOne) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& library = frm->lvwFull();
  const QStringList paths = FillSongs(library);
  FastTick();
  ClickRow(library, 2);
  FastTick();
  ASSERT_EQ(Count(), "Count: 3");

  Key(library, QEvent::KeyPress, Qt::Key_Delete);
  Key(library, QEvent::KeyRelease, Qt::Key_Delete);
  ASSERT_TRUE(frm->lblPlaylistInfo()(11).Caption().startsWith("PERM. DELETE?\r\nTwo"));
  ClickButton(*frm, 102);
  ASSERT_FALSE(QFileInfo::exists(paths[1]));
  ASSERT_EQ(library.ListItems.Count(), 2);
  ExpectSelected(library, paths[2], "Three");

  // Load Player 1 takes that song; Delete asks about it, with no error box.
  ClickButton(*frm, 142);
  EXPECT_EQ(frm->DeckP1.sFilename, paths[2]);
  Key(library, QEvent::KeyPress, Qt::Key_Delete);
  Key(library, QEvent::KeyRelease, Qt::Key_Delete);
  EXPECT_TRUE(frm->lblPlaylistInfo()(11).Caption().startsWith("PERM. DELETE?\r\nThree"));
  EXPECT_FALSE(modVariables::sErrorText.contains("91")) << modVariables::sErrorText.toStdString();
}

TEST_F(LeavingTest, AfterKeypadOneTakesARowTheNextRowIsTheSelectedOne) {
  player::views::ShowPage(*frm, kDJPlaylist);
  frm->iViewPLIndex = kDJPlaylist;
  controls::ListView& playlist = frm->lvwDJPlaylist();
  const QStringList paths = FillSongs(playlist);
  FastTick();
  ClickRow(playlist, 1);
  FastTick();

  TypeKey(Qt::Key_1, Qt::KeypadModifier);
  ASSERT_EQ(frm->DeckP1.sFilename, paths[0]);
  ASSERT_EQ(playlist.ListItems.Count(), 2);
  ExpectSelected(playlist, paths[1], "Two");

  // Load Player 2 takes the next song, and the last one is selected then.
  ClickButton(*frm, 143);
  EXPECT_EQ(frm->DeckP2.sFilename, paths[1]);
  ASSERT_EQ(playlist.ListItems.Count(), 1);
  ExpectSelected(playlist, paths[2], "Three");
}

}  // namespace
}  // namespace player_test
