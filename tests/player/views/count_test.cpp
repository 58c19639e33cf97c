// The count line under the lists follows the list on show through every
// path that adds or removes its rows or brings another list into sight,
// with no row selected (the focus poll, which keeps the line for a selected
// row, is held) and the window's ticks still.
#include <QDir>

#include "frame/INI.h"
#include "frame/ReplaceFile.h"
#include "frame/SettingsFiles.h"
#include "lists/FolderListFile.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Folders.h"
#include "player/organiser/MoveState.h"
#include "player/panels/PanelSupport.h"
#include "player/stats/NewSongsReview.h"
#include "player/views/PageSwitch.h"
#include "player/views/ViewsTest.h"

namespace player_test {
namespace {

class CountLineTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    // The library manager's stand-in is there to be asked; the move folder
    // and the watch folder are the test's own.
    const QString program = TempFolder() + "program/";
    QDir().mkpath(program);
    platform::setProgramFolder(program);
    WriteFile(program + "stackwell", "#!/bin/sh\n");
    QDir().mkpath(TempFolder() + "watch");
    QDir().mkpath(TempFolder() + "music");
    lists::WriteFolderList(lists::WatchFoldersListFile(), {{TempFolder() + "watch", "Yes"}});
    modVariables::sOrganizePath = TempFolder() + "music";
  }

  void Show(int page) {
    player::views::ShowPage(*frm, page);
    frm->iViewPLIndex = page;
    QCoreApplication::processEvents();
  }
  // A list file of `count` rows in playlists/.
  void ListFile(const QString& name, int count) {
    std::vector<lists::StoredRow> rows;
    for (int i = 1; i <= count; ++i)
      rows.push_back({"0.0", QString("Song %1").arg(i), "Artist", "03:00.0", "Rock", QString("/m/%1.mp3").arg(i)});
    frame::ReplaceFile(Profile("playlists/" + name), lists::WritePlaylistV2(rows));
  }
  // A song of the watch folder tagged `title` (with the album a move needs),
  // listed in the Watch Folder list.
  void WatchSong(const QString& title) {
    const QString path = Tagged("watch/" + title + ".mp3", title, "Artist", "Rock");
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    mp3.SetAlbum("Album");
    AddSong(frm->lvwWatchFLDR(), path, "0.0", title);
    frm->sWatchFldrTotal.add(path);
  }
  // A New Songs row of `title`, and a review row for it when `reviewed`.
  void NewSong(const QString& title, bool reviewed) {
    const QString path = "/m/" + title + ".mp3";
    controls::ListView& songs = frm->lvwNewSongs(0);
    controls::ListItem row = songs.ListItems.Add(QString::number(songs.ListItems.Count() + 1));
    const QString cells[] = {"0.0", title, "Artist", "03:00.0", "Rock", "1/1/2025", path};
    for (int j = 1; j <= 7; ++j) row.setSubItems(j, cells[j - 1]);
    if (!reviewed) return;
    controls::ListView& review = frm->lvwNewSongs(1);
    controls::ListItem item = review.ListItems.Add(QString::number(review.ListItems.Count() + 1));
    const QString reviewCells[] = {title, "Artist", "1/1/2025", path};
    for (int j = 1; j <= 4; ++j) item.setSubItems(j, reviewCells[j - 1]);
  }
  void MoveSongsButton(int Index) {
    controls::PictureBox& box = frm->picMSButtons(Index);
    QTest::mouseClick(&box, Qt::LeftButton, {}, Centre(box));
  }
  void SearchFor(const QString& text) {
    QTest::mouseClick(&frm->lblSearches(0), Qt::LeftButton, {}, QPoint(5, 5));
    for (QChar c : text) QTest::keyClick(frm->windowHandle(), c.toLatin1());
    QTest::keyClick(frm->windowHandle(), Qt::Key_Return);
  }
};

TEST_F(CountLineTest, EveryPathLeavesTheCountOfTheRowsShown) {
  struct Case {
    const char* path;
    std::function<void()> run;
    int rows;  // the rows of the list on show afterwards
  };
  const Case cases[] = {
      {"Watch Folder takeover",
       [&] {
         Show(kWatch);
         ListFile("watch.vlm", 9);
         modINIMod::WriteINI("WATCHFLDR", "STATUS", "NEW", frame::RefreshStatusFile());
         frm->iWatchCounter = frm->iWatchCounterMax;
         frm->TimerOneSecond.Tick();
       },
       9},
      {"Library refresh",
       [&] {
         Show(kLibrary);
         Fill(frm->lvwFull(), 12);
         QCoreApplication::processEvents();
         ClickButton(*frm, 106);
         ListFile("fullplaylist.vlm", 13);
         modINIMod::WriteINI("REFRESH", "STATUS", "DONE!", frame::RefreshStatusFile());
         frm->TimerShellWait.Tick();
       },
       13},
      {"Search with hits",
       [&] {
         // The search reads the Watch Folder list as well as the Library.
         frm->lvwWatchFLDR().ListItems.Clear();
         Fill(frm->lvwFull(), 5);
         Show(kSearch);
         SearchFor("Song");
       },
       5},
      {"Organiser moves",
       [&] {
         Show(kWatch);
         frm->lvwWatchFLDR().ListItems.Clear();
         for (const char* title : {"One", "Two", "Three"}) WatchSong(title);
         QCoreApplication::processEvents();
         ClickButton(*frm, 8);
         ClickButton(*frm, 107);
         controls::ListView& from = player::organiser::lstvwMoveSongs(*frm, 0);
         from.setSelectedItem(from.ListItems(1));
         MoveSongsButton(0);  // the song to the To list
         MoveSongsButton(4);  // Start
         ClickButton(*frm, 102);
       },
       2},
      {"New Songs review closing",
       [&] {
         Show(kNewSongs);
         for (const char* title : {"a", "b", "c", "d", "e"}) NewSong(title, QString(title) < "c");
         player::stats::OpenNewSongsReview(*frm);
         QCoreApplication::processEvents();
         ClickButton(*frm, 131);  // remove all the reviewed songs
       },
       3},
      {"Notes added",
       [&] {
         Show(kNotes);
         for (int i = 0; i < 3; ++i) {
           controls::Label& add = frm->lblPlaylistInfo()(4);
           QTest::mouseClick(&add, Qt::LeftButton, {}, add.rect().center());
         }
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    c.run();
    QCoreApplication::processEvents();
    controls::ListView* shown = player::views::GetVisibleList(*frm);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->ListItems.Count(), c.rows);
    EXPECT_EQ(shown->View()->model()->rowCount(), c.rows);
    EXPECT_EQ(frm->lblPlaylistInfo()(1).Caption(), QString("Count: %1").arg(c.rows));
  }
}

}  // namespace
}  // namespace player_test
