// Which list is shown and moving between the eleven lists: the arrows
// beside the load buttons, the list selector, and what follows the shown
// list (title, selector picture, count line, info panel, focus).
#include <QPainter>

#include "player/views/PageSwitch.h"
#include "player/views/PlaylistInfoFace.h"
#include "player/views/ViewsTest.h"

namespace player_test {
namespace {

using SwitchTest = ViewsTest;

TEST_F(SwitchTest, TheVisibleListFollowsThePageThePanelsAndTheWindow) {
  for (int page = kSearch; page <= kIPod; ++page) {
    player::views::ShowPage(*frm, page);
    EXPECT_EQ(Shown(), &ListOfPage(page)) << "page " << page;
  }
  // The review list over New Songs, while its panel is up.
  player::views::ShowPage(*frm, kNewSongs);
  frm->lvwNewSongs(1).setVisible(true);
  frm->picPLMenu()(129).show();
  EXPECT_EQ(Shown(), &frm->lvwNewSongs(1));
  frm->picPLMenu()(129).hide();
  EXPECT_EQ(Shown(), &frm->lvwNewSongs(0));
  // Two search lists up: the higher numbered.
  player::views::ShowPage(*frm, kSearch);
  frm->lvwSearch(3).setVisible(true);
  EXPECT_EQ(Shown(), &frm->lvwSearch(3));
  frm->lvwSearch(3).setVisible(false);
  // While the window loads, the first search list whatever is up.
  player::views::ShowPage(*frm, kLibrary);
  frm->bStartup = true;
  EXPECT_EQ(Shown(), &frm->lvwSearch(0));
  frm->bStartup = false;
  // Every page hidden: none.
  for (int p = 0; p <= 10; ++p) frm->picPlaylists(p).hide();
  EXPECT_EQ(Shown(), nullptr);
  player::views::ShowPage(*frm, kLibrary);
  EXPECT_EQ(Shown(), &frm->lvwFull());
}

// The arrows step through all eleven lists and wrap at both ends; the
// title and the selector picture follow, and the log names the direction.
TEST_F(SwitchTest, TheArrowsStepThroughEveryListAndWrap) {
  player::views::ShowPage(*frm, kLibrary);
  const qsizetype lefts = Events().count(QStringLiteral("Change Playlists to Left"));
  for (int step = 1; step <= 11; ++step) {
    Press(145);
    const int page = (1 + step) % 11;
    ASSERT_EQ(frm->iViewPLIndex, page);
    EXPECT_TRUE(frm->picPlaylists(page).isVisible());
    EXPECT_EQ(frm->picPlaylistTitle->Picture().Number(), page + 1);
    EXPECT_EQ(frm->picPLMenu()(148).Picture().Number(), player::views::SelectorImage(page));
  }
  EXPECT_EQ(Events().count(QStringLiteral("Change Playlists to Right")), 11);
  player::views::ShowPage(*frm, kSearch);
  Press(144);
  EXPECT_EQ(frm->iViewPLIndex, kIPod);
  EXPECT_EQ(frm->picPLMenu()(148).Picture().Number(), 224);
  // The iPod bar lies under the iPod list, placed anew on each arrival.
  EXPECT_EQ(frm->picPLMenu()(161).Top(), frm->lvwIPod().View()->Height());
  EXPECT_EQ(frm->picPLMenu()(161).Height(), 570);
  Press(145);
  EXPECT_EQ(frm->iViewPLIndex, kSearch);
  EXPECT_EQ(Events().count(QStringLiteral("Change Playlists to Left")), lefts + 1);
  int shown = 0;
  for (int p = 0; p <= 10; ++p) shown += frm->picPlaylists(p).isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST_F(SwitchTest, TheSelectorChoosesEachListDirectly) {
  const qsizetype lefts = Events().count(QStringLiteral("Change Playlists to Left"));
  for (int position = 0; position <= 10; ++position) {
    frm->picPLMenu()(148).show();
    Click(player::views::SelectorLabel(*frm, position));
    EXPECT_EQ(frm->iViewPLIndex, position);
    EXPECT_FALSE(frm->picPLMenu()(148).isVisible()) << "the selector closes";
    EXPECT_EQ(frm->picPLMenu()(148).Picture().Number(), player::views::SelectorImage(position));
  }
  // A direct choice is a step to the right.
  EXPECT_EQ(Events().count(QStringLiteral("Change Playlists to Left")), lefts);
}

// The selector, opened by a click on the list's title, shows its picture
// and nothing over it: the row names are the picture's, drawn once.
TEST_F(SwitchTest, TheSelectorShowsItsPictureAlone) {
  frm->show();
  for (int page : {kLibrary, kIPod}) {
    for (int step = 0; step <= 10 && frm->iViewPLIndex != page; ++step) Press(145);
    Click(*frm->picPlaylistTitle);
    controls::PictureBox& selector = frm->picPLMenu()(148);
    ASSERT_TRUE(selector.isVisible());
    const QImage shown = selector.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage picture(shown.size(), QImage::Format_RGB32);
    picture.fill(controls::ToQColor(selector.BackColor()));
    QPainter(&picture).drawPixmap(0, 0, selector.Picture().Pixmap());
    EXPECT_EQ(selector.Picture().Number(), player::views::SelectorImage(page));
    EXPECT_TRUE(shown == picture) << "page " << page;
  }
}

// The iPod page's bar under its list is as dark as the face around it: the
// strip right of its button, as the screen shows it.
TEST_F(SwitchTest, TheIPodBarIsDark) {
  frm->show();
  for (int step = 0; step <= 10 && frm->iViewPLIndex != kIPod; ++step) Press(145);
  controls::PictureBox& bar = frm->picPLMenu()(161);
  ASSERT_TRUE(bar.isVisible());
  const QImage shown = frm->grab().toImage();
  // Below the bar's status line and title, beside the refresh button.
  const QRect strip(bar.mapTo(frm, QPoint(frm->picPLMenu()(162).geometry().right() + 4, bar.height() - 6)),
                    QSize(bar.width() / 2, 4));
  float lightest = 0;
  for (int y = strip.top(); y <= strip.bottom(); ++y)
    for (int x = strip.left(); x <= strip.right(); ++x) lightest = std::max(lightest, QColor(shown.pixel(x, y)).lightnessF());
  EXPECT_LT(lightest, 0.3);
}

// Arriving on a list: its count, its selected song in the info panel and
// the focus; an empty list shows the idle text and "Count: 0"; the notes
// are counted but never loaded as a song.
TEST_F(SwitchTest, ArrivingShowsTheCountTheSelectedSongAndTakesTheFocus) {
  Fill(frm->lvwDJPlaylist(), 25);
  const QString song = Tagged("arrive.mp3", "Arrival Song");
  frm->lvwDJPlaylist().ListItems(7).setSubItems(6, song);
  Select(frm->lvwDJPlaylist(), 7);
  frm->lvwAutoDJList().ListItems.Clear();
  player::views::ShowPage(*frm, kRequests);
  Press(144);  // to the Auto-DJ list: empty
  EXPECT_EQ(Count(), "Count: 0");
  EXPECT_EQ(Info(), "Select Song For Info");
  Press(144);  // to the DJ Playlist
  EXPECT_EQ(Count(), "Count: 25");
  EXPECT_TRUE(Info().startsWith("Arrival Song\r\n")) << Info().toStdString();
  EXPECT_EQ(frm->sInfoPanelFile, song);
  EXPECT_TRUE(frm->lvwDJPlaylist().View()->hasFocus());
  // Notes: counted, not loaded.
  frm->lvwNotes().ListItems.Clear();
  for (int i = 1; i <= 3; ++i) frm->lvwNotes().ListItems.Add(QString::number(i)).setSubItems(1, "note");
  Select(frm->lvwNotes(), 1);
  player::views::ShowPage(*frm, kRequests);
  Press(145);
  Press(145);
  ASSERT_EQ(frm->iViewPLIndex, kNotes);
  EXPECT_EQ(Count(), "Count: 3");
  EXPECT_EQ(frm->sInfoPanelFile, song);
}

}  // namespace
}  // namespace player_test
