// The ticker's strip on the window: picUnchanged(1) holds the window
// picMessHolder, which clips the panel picMainMessage that scrolls inside
// it. Adding a song to a list moves the text, never the strip.
#include <QDir>
#include <QImage>

#include "player/support/PlayerFixture.h"
#include "player/ticker/TickerLooks.h"
#include "player/ticker/TickerSupport.h"

namespace player_test {
namespace {

using StripTest = PlayerTest;

// Reading the Auto-DJ options shows the play-stats note while the window
// loads; the window still opens on the idle ticker, its text window hidden.
TEST_F(StripTest, TheWindowOpensOnTheIdleTicker) {
  SetProfile("AUTODJ", "LOGSTATS", "True");
  player::frmPlayer& frm = Load();
  EXPECT_TRUE(player::ticker::ShowsLook(frm, player::ticker::kIdleLook));
  EXPECT_FALSE(frm.picMessHolder().isVisible());
  EXPECT_TRUE(frm.bNoMessage);
  EXPECT_FALSE(frm.bScrollMessage);
}

TEST_F(StripTest, ThePanelScrollsInsideTheWindowWhichStaysInTheLook) {
  player::frmPlayer& frm = Load();
  controls::PictureBox& look = frm.picUnchanged(1);
  EXPECT_EQ(frm.picMessHolder().parentWidget(), &look);
  EXPECT_EQ(frm.picMainMessage().parentWidget(), &frm.picMessHolder());
  EXPECT_EQ(frm.lblMessage->parentWidget(), &frm.picMainMessage());
  EXPECT_EQ(look.Width(), 6780);
  EXPECT_EQ(frm.picMessHolder().Width(), 6210);
  EXPECT_EQ(frm.picMessHolder().Height(), 1080);
  EXPECT_EQ(frm.picMessHolder().Top(), 210);
  EXPECT_EQ(look.Picture().Size(), QSize(452, 99));

  const QString shots = QString::fromLocal8Bit(qgetenv("VELMORA_SHOTS"));
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    frm.picPLMenu_Click(8);  // the More menu open beside the idle ticker
    frm.grab().save(shots + "/ticker-idle.png");
    for (int look = 13; look <= 16; ++look)
      frm.imgTimerPics.ListImages(look).Picture.Pixmap().save(shots + QStringLiteral("/look%1.png").arg(look));
    frm.CloseAllPLWindows();
  }

  // A song added to the DJ Playlist: its confirmation scrolls, the strip stays.
  const QString song = Profile("one.mp3");
  WriteFile(song, "ID3");
  auto row = frm.lvwFull().ListItems.Add("1");
  row.setSubItems(2, "One");
  row.setSubItems(3, "Artist");
  row.setSubItems(6, song);
  row.setSelected(true);
  frm.lvwFull().setSelectedItem(row);
  const QRect strip = look.geometry();
  const QRect window = frm.picMessHolder().geometry();
  frm.Playlists().AddToPlaylist(&frm.lvwFull(), &frm.lvwDJPlaylist());
  ASSERT_EQ(frm.lvwDJPlaylist().ListItems.Count(), 1);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Added to DJ Playlist!"));
  EXPECT_EQ(look.geometry(), strip);
  EXPECT_EQ(frm.picMessHolder().geometry(), window);
  EXPECT_LT(frm.picMainMessage().Top(), frm.picMessHolder().Height());  // the text starts part-way up
  EXPECT_TRUE(frm.picMessHolder().geometry().bottom() < look.height());
  // The decks' level meters at the ticker's edges stay beside its window.
  for (int i : {0, 1}) EXPECT_FALSE(frm.progPlayerVolumes(i).geometry().intersects(window)) << i;

  // What the DJ sees: the text inside the framed window between the jog wheels.
  for (int i = 0; i < 40; ++i) player::ticker::TimerMessages_Timer(frm);
  if (!shots.isEmpty()) frm.grab().save(shots + "/ticker-window.png");
}

}  // namespace
}  // namespace player_test
