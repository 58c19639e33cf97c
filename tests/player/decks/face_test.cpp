// The decks as the DJ sees them: both loaded, each wheel shows its song's
// title, times and BPM on its dark plate. With VELMORA_SCREENSHOT set the
// window is saved there as a PNG to be looked at.
#include <QImage>

#include "frame/INI.h"
#include "player/decks/DeckTest.h"
#include "songs/SongIdentity.h"
#include "songs/SongINI.h"

namespace player_test {
namespace {

using FaceTest = DeckTest;

TEST_F(FaceTest, LoadedDecksShowTitleTimesAndBpmOnTheirWheels) {
  const QString one = Song("deck.mp3");
  modINIMod::WriteINI("SONG INFO", "BPM", "126.4", songs::SongINIFile(songs::GetSongFileID(one)));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, one, false));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, Song("tone.wma"), false));
  frm->resize(1016, 741);
  QCoreApplication::processEvents();

  for (int deck : {0, 1}) {
    SCOPED_TRACE(deck);
    // The displays lie on the wheel's upper plate, the hot spots below them.
    const QRect wheel = frm->picJog(deck).rect();
    for (QWidget* display : {static_cast<QWidget*>(&frm->picPlayerStatus(deck)), static_cast<QWidget*>(&frm->picPlayerTimes(deck)),
                             static_cast<QWidget*>(&frm->picBPM(deck)), static_cast<QWidget*>(&frm->picSongProg(deck))}) {
      EXPECT_TRUE(display->isVisibleTo(frm));
      EXPECT_TRUE(wheel.contains(display->geometry()));
      EXPECT_LT(display->geometry().bottom(), frm->lblPlayer1Play(0).geometry().top());
    }
    EXPECT_FALSE(frm->picJog(deck).Picture().Pixmap().isNull());
  }
  EXPECT_EQ(BPMDigits(1), "1264");
  EXPECT_EQ(frm->lblPlayerTitle(2).Caption(), "tone    -    Unknown Artist    -    Unknown Genre");

  const QImage shot = frm->grab().toImage();
  // The face stays dark: most of the window is near black.
  int dark = 0;
  for (int y = 0; y < shot.height(); y += 7)
    for (int x = 0; x < shot.width(); x += 7) dark += qGray(shot.pixel(x, y)) < 80;
  EXPECT_GT(dark, (shot.width() / 7) * (shot.height() / 7) * 7 / 10);
  if (const QByteArray path = qgetenv("VELMORA_SCREENSHOT"); !path.isEmpty()) shot.save(QString::fromLocal8Bit(path));
}

}  // namespace
}  // namespace player_test
