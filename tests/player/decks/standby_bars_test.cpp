// The stand-by window's copies of the decks' progress bars, as the DJ finds
// them there: a load draws them at the song's cue, the display tick follows
// the playing song, a stop empties them, each like the main window's bar.
#include "player/decks/DeckTest.h"
#include "player/panels/PanelSupport.h"
#include "player/standby/frmStandby.h"

namespace player_test {
namespace {

class StandbyBarsTest : public DeckTest {
 protected:
  // How much of a bar shows filled (blue), along its middle row.
  static double Filled(controls::PictureBox& bar) {
    const QImage image = bar.Snapshot();
    int blue = 0;
    for (int x = 0; x < image.width(); ++x) blue += image.pixelColor(x, image.height() / 2) == QColor(0, 0, 255);
    return double(blue) / image.width();
  }
};

TEST_F(StandbyBarsTest, ALoadDrawsThemTheTickFollowsThePlayingSongAStopEmptiesThem) {
  player::standby::frmStandby& standby = player::standby::frmStandby::Instance();
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    controls::PictureBox& mirror = standby.picSongProgress(deck - 1);
    controls::PictureBox& bar = frm->picSongProgress(deck - 1);
    // A 3-second song whose default cue stands at its second second.
    const QString song = Song("deck.mp3", QStringLiteral("cued%1.mp3").arg(deck));
    SongKeys(song, {{"CUEINFO", "DEFAULTCUE", "1"}, {"CUE1INFO", "CUESTART", "2000"}});
    player::views::ShowPage(*frm, kLibrary);
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
    ClickButton(*frm, deck == 1 ? 142 : 143);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    ASSERT_EQ(d.s.sFilename, song);
    EXPECT_NEAR(Filled(bar), 2.0 / 3, 0.02);
    EXPECT_NEAR(Filled(mirror), 2.0 / 3, 0.02);

    WaitDecoded(d.bytFile);
    Click(deck == 1 ? frm->lblPlayer1Play(9) : frm->lblPlayer2Play(11));
    RenderMs(deck, 700);
    frm->TimerScrollTitles_Timer();
    const double played = Time(deck, d.lngStream) / double(Engine(deck).Stream_GetLengthMs(d.lngStream));
    EXPECT_NEAR(Filled(bar), played, 0.02);
    EXPECT_NEAR(Filled(mirror), played, 0.02);

    QTest::mouseClick(&frm->lblFXLabel(deck == 1 ? 26 : 24), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    ASSERT_EQ(d.lngChannel, 0);
    EXPECT_EQ(Filled(bar), 0);
    EXPECT_EQ(Filled(mirror), 0);
  }
}

}  // namespace
}  // namespace player_test
