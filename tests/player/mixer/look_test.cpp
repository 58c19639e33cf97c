// The mixer strip and the volume panel as the DJ sees them: the pictures'
// sizes, and with VELMORA_SHOT_DIR set, pictures of both for a look by eye.
#include <QDir>

#include "player/mixer/FakeMixer.h"
#include "player/mixer/MixerTest.h"
#include "player/window/Knobs.h"

namespace player_test {
namespace {

using LookTest = MixerTest;

TEST_F(LookTest, MixerStripAndVolumePanel) {
  FakeMixer mixer;
  mixer.devices.resize(1);
  mixer.devices[0].speakersValue = 45000;
  audio::setMixerDevices(&mixer);
  LoadDeck(1);
  LoadDeck(2);
  frm->resize(1024, 768);
  // Lays the controls out for the new size so the picture sizes below are read after that layout.
  frm->Form_Resize();
  PitchTo(0, 46305);
  PitchTo(1, 42000);
  CrossfadeTo(-100);

  EXPECT_EQ(frm->picSLider(0).Picture().Size(), QSize(46, 13));
  EXPECT_EQ(frm->picSLider(2).Picture().Size(), QSize(13, 38));
  EXPECT_EQ(frm->picCrossfade->Picture().Size(), QSize(111, 38));
  EXPECT_EQ(frm->picPLMenu()(124).Picture().Size(), QSize(10, 8));
  for (int image = 1; image <= 11; ++image) EXPECT_EQ(frm->imgVolume.ListImages(image).Picture.Size(), QSize(107, 127));
  for (int image = 12; image <= 15; ++image) EXPECT_EQ(frm->imgVolume.ListImages(image).Picture.Size(), QSize(163, 141));
  for (int image = 203; image <= 208; ++image) EXPECT_EQ(frm->imgButtons.ListImages(image).Picture.Size(), QSize(27, 23));
  ASSERT_NE(player::PaintedKnob(*frm->picCrossfade), nullptr);

  // The master-volume button opens the volume panel.
  ClickAt(frm->picPLMenu()(93));
  ASSERT_TRUE(frm->picPLMenu()(100).Visible());
  EXPECT_EQ(frm->picPLMenu()(100).width(), 163);
  EXPECT_EQ(frm->lblPlaylistInfo()(6).Caption(), "70%");
  // The grabs come before the folder check, so the panel's size is checked even when nothing is
  // saved.
  const QImage whole = frm->grab().toImage();
  const QImage strip = frm->picMainMiddle->grab().toImage();
  const QImage panel = frm->picPLMenu()(100).grab().toImage();
  EXPECT_EQ(panel.size(), QSize(163, 141));
  // An unset or empty variable skips all saving.
  if (const QByteArray folder = qgetenv("VELMORA_SHOT_DIR"); !folder.isEmpty()) {
    const QString dir = QString::fromUtf8(folder) + QLatin1Char('/');
    QDir().mkpath(dir);
    whole.save(dir + "mixer_window.png");
    strip.scaled(strip.size() * 2).save(dir + "mixer_strip.png");
    panel.scaled(panel.size() * 3).save(dir + "volume_panel.png");
  }
  // The fake mixer lives on this test's stack, so the pointer is cleared before it is destroyed.
  audio::setMixerDevices(nullptr);
}

}  // namespace
}  // namespace player_test
