// "PERM. DELETE?" as the DJ meets it: a row of the Library clicked with the
// mouse, the Delete key pressed on the list, the list sorted by a click on a
// column header while the question stands, then Yes. The song asked about
// (a real song, loaded in a deck) goes from the deck and the disk; the songs
// that took its row number stay.
#include <QFileInfo>
#include <QTest>

#include "player/decks/DeckTest.h"
#include "player/support/ListClicks.h"
#include "player/panels/PanelSupport.h"

namespace player_test {
namespace {

class DeleteFromListTest : public DeckTest {
 protected:
  static QString PathAt(controls::ListView& list, int row) {
    return list.ListItems(row).SubItems(list.ColumnHeaders.Count() - 1);
  }
};

TEST_F(DeleteFromListTest, TheDeleteKeyAsksAndYesDeletesThatSongAfterASort) {
  const QString ay = Song("clicks.mp3", "ay.mp3"), bee = Song("clicks.mp3", "bee.mp3"),
                cee = Song("clicks.mp3", "cee.mp3");
  frm->show();
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& library = frm->lvwFull();
  // Shown as "Cee", "Ay", "Bee": sorted by title either way, "Bee" leaves row 3.
  AddRow(library, cee, "Cee");
  AddRow(library, ay, "Ay");
  AddRow(library, bee, "Bee");
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, bee, false));
  WaitDecoded(player::decks::DeckOf(*frm, 1).bytFile);
  ASSERT_EQ(frm->DeckP1.sFilename, bee);

  ClickRow(library, 3);
  ASSERT_EQ(PathAt(library, library.SelectedItem()->Index()), bee);
  Key(library, QEvent::KeyPress, Qt::Key_Delete);
  Key(library, QEvent::KeyRelease, Qt::Key_Delete);
  ASSERT_TRUE(frm->picPLMenu()(101).Visible());
  EXPECT_TRUE(frm->lblPlaylistInfo()(11).Caption().startsWith("PERM. DELETE?\r\nBee"));
  EXPECT_TRUE(QFileInfo::exists(bee));  // asking deletes nothing

  ClickHeader(library, 3);  // the title column
  ASSERT_NE(PathAt(library, 3), bee) << "the sort must move the song off the row it was asked on";
  ClickButton(*frm, 102);

  EXPECT_FALSE(QFileInfo::exists(bee));
  EXPECT_TRUE(QFileInfo::exists(ay));
  EXPECT_TRUE(QFileInfo::exists(cee));
  EXPECT_TRUE(frm->DeckP1.sFilename.isEmpty());
  EXPECT_EQ(library.ListItems.Count(), 2);
  for (int row = 1; row <= library.ListItems.Count(); ++row) EXPECT_NE(PathAt(library, row), bee);
  EXPECT_FALSE(frm->picPLMenu()(101).Visible());
}

}  // namespace
}  // namespace player_test
