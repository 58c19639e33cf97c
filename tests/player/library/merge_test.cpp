// Merging the scanner's hand-over list into the Watch Folder list: the
// songs it lacks go to its top in yellow.
#include <QCoreApplication>

#include "lists/PlaylistRowCells.h"
#include "platform/listview/ListViewWidget.h"
#include "player/library/LibraryTest.h"
#include "player/library/WatchListMerge.h"

namespace player_test {
namespace {

using MergeTest = LibraryTest;

TEST_F(MergeTest, UnknownSongsGoOnTopInYellowInReverseOrder) {
  player::frmPlayer& frm = Loaded();
  ListFile("watch.vlm", Rows(2, "old"));
  frm.Playlists().LoadPlaylist("watch.vlm", frm.lvwWatchFLDR());  // the known songs
  controls::ListView& scratch = frm.lvwWatchFLDRTemp();
  for (const lists::StoredRow& row : {Rows(1, "A")[0], Rows(1, "old", 2)[0], Rows(1, "C")[0]})
    lists::AppendPlaylistRow(scratch, row);

  player::library::CompareNewWatchToOld(frm);
  controls::ListView& watch = frm.lvwWatchFLDR();
  EXPECT_EQ(Column(watch, 2), (QStringList{"C1", "A1", "old1", "old2"}));
  EXPECT_EQ(Column(watch, 0).join(","), "1,2,3,4");
  for (int row : {1, 2}) {
    EXPECT_EQ(watch.ListItems(row).ForeColor(), 0x00FFFF);
    EXPECT_EQ(watch.ListItems(row).ListSubItems(6).ForeColor(), 0x00FFFF);
  }
  EXPECT_NE(watch.ListItems(3).ForeColor(), 0x00FFFF);
  EXPECT_EQ(scratch.ListItems.Count(), 3) << "the hand-over list stays";

  // Nothing to merge: the list is only renumbered.
  scratch.ListItems.Clear();
  watch.ListItems(1).setText("9");
  player::library::CompareNewWatchToOld(frm);
  EXPECT_EQ(Column(watch, 0).join(","), "1,2,3,4");
}

// A song merged in is on screen on top at once, before anything queued
// has run.
TEST_F(MergeTest, AMergedSongIsShownOnTopAtOnce) {
  player::frmPlayer& frm = Loaded();
  ListFile("watch.vlm", Rows(2, "old"));
  frm.Playlists().LoadPlaylist("watch.vlm", frm.lvwWatchFLDR());
  const QAbstractItemModel& shown = *frm.lvwWatchFLDR().View()->model();
  QCoreApplication::processEvents();  // the list is on screen
  lists::AppendPlaylistRow(frm.lvwWatchFLDRTemp(), Rows(1, "new")[0]);
  player::library::CompareNewWatchToOld(frm);
  ASSERT_EQ(shown.rowCount(), 3);
  EXPECT_EQ(shown.data(shown.index(0, 2)).toString(), "new1");
  EXPECT_EQ(shown.data(shown.index(1, 2)).toString(), "old1");
  EXPECT_EQ(shown.data(shown.index(0, 0)).toString(), "1");
}

}  // namespace
}  // namespace player_test
