// "PERM. DELETE?" as the DJ meets it: a row of the Library clicked with the
// mouse, the Delete key pressed on the list, the list sorted by a click on a
// column header while the question stands, then Yes. The song asked about
// (a real song, loaded in a deck) goes from the deck and the disk; the songs
// that took its row number stay. The question's own look and its fit to the
// box, after a question left unanswered.
#include <QFileInfo>
#include <QFontMetrics>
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

// The Power Down question left open (its button pressed again closes the
// box without an answer), then a delete question about a song with a long
// title: the box drops "Shutdown PC?", and the title and the artist each
// take one line, measured in the box's font, clear of the countdown.
TEST_F(DeleteFromListTest, TheDeleteQuestionHasItsOwnLookAndFitsALongSong) {
  const QString song = Song("clicks.mp3", "long.mp3");
  frm->show();
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& library = frm->lvwFull();
  const QString title = "A Very Long Title Of A Song That Goes On And On (Extended Club Remix Version)";
  const QString artist = "The Artist With A Name Far Too Long For Any Box Of This Width";
  AddRow(library, song, title);
  library.ListItems(1).setSubItems(3, artist);

  ClickButton(*frm, 6);
  ASSERT_TRUE(frm->chkShutdownPC->isVisible());
  ClickButton(*frm, 6);
  ASSERT_FALSE(frm->picPLMenu()(101).Visible());

  ClickRow(library, 1);
  Key(library, QEvent::KeyPress, Qt::Key_Delete);
  Key(library, QEvent::KeyRelease, Qt::Key_Delete);
  ASSERT_TRUE(frm->picPLMenu()(101).isVisible());
  EXPECT_FALSE(frm->chkShutdownPC->isVisible());

  controls::Label& question = frm->lblPlaylistInfo()(11);
  const QStringList lines = question.Caption().split("\r\n");
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "PERM. DELETE?");
  EXPECT_NE(lines[1], title) << "a title this long must be cut to fit";
  EXPECT_TRUE(title.startsWith(lines[1].chopped(1))) << lines[1].toStdString();
  EXPECT_TRUE(artist.startsWith(lines[2].chopped(1))) << lines[2].toStdString();
  const QFontMetrics metrics(question.font());
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), question.width()) << line.toStdString();
  const QRect laidOut = metrics.boundingRect(QRect(0, 0, question.width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap,
                                             lines.join('\n'));
  EXPECT_LE(laidOut.height(), question.height());
  EXPECT_LE(question.geometry().bottom(), frm->lblPlaylistInfo()(13).geometry().top());
}

}  // namespace
}  // namespace player_test
