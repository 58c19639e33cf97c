// How the loading window looks, start-up and power-down alike: light text
// that stands out from the splash, the window's black in the picture's
// rounded corners, and nothing drawn under the status, version, progress
// and profile lines.
#include <QColor>
#include <QImage>

#include "frame/startup/frmLoading.h"
#include "platform/controls/VbColor.h"
#include "support/Contrast.h"
#include "support/VelmoraTest.h"

namespace {

using frame::frmLoading;
using testing_support::Contrast;

class LoadingLook : public testing_support::VelmoraTest {
 protected:
  void TearDown() override {
    frmLoading::Unload();
    VelmoraTest::TearDown();
  }

  // Picture1 as drawn with none of its controls on it.
  static QImage Bare(frmLoading& w) {
    std::vector<QWidget*> shown;
    for (QObject* child : w.Picture1->children())
      if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden()) shown.push_back(widget);
    for (QWidget* widget : shown) widget->hide();
    const QImage image = w.Picture1->Snapshot();
    for (QWidget* widget : shown) widget->show();
    return image;
  }
};

class LoadingLookTest : public LoadingLook, public testing::WithParamInterface<int> {};

TEST_P(LoadingLookTest, TextStandsOutAndNothingLiesUnderIt) {
  frmLoading& w = frmLoading::Instance();
  w.ShowPicture(GetParam());
  w.lblLoadStatus->setCaption(QStringLiteral("Performing Shutdown Tasks..."));
  w.show();
  const QImage bare = Bare(w);
  ASSERT_EQ(bare.size(), QSize(432, 131));
  if (qEnvironmentVariableIsSet("VELMORA_SHOTS"))
    w.Picture1->Snapshot().save(qEnvironmentVariable("VELMORA_SHOTS") + QStringLiteral("/loading_%1.png").arg(GetParam()));

  // The rounded corners show the window's black, not a light design colour.
  for (const QPoint corner : {QPoint(0, 0), QPoint(431, 0), QPoint(0, 130), QPoint(431, 130)})
    EXPECT_EQ(bare.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();

  for (controls::Label* label : {w.lblLoadStatus, w.lblVersion, w.lblProfile}) {
    const QRect area = label->geometry();
    // The splash is a plain face under the lines: a vertical gradient, no
    // symbol or heading, so every row of the line's area is one colour.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        ASSERT_EQ(bare.pixel(x, y), bare.pixel(area.left(), y))
            << label->Caption().toStdString() << " has a drawing under it at " << x << "," << y;
    const QColor ink = controls::ToQColor(label->ForeColor());
    const QColor under = bare.pixelColor(area.center());
    EXPECT_GE(Contrast(ink, under), 4.5) << label->Caption().toStdString();
  }
  const QRect bar = w.picLoadProg(0).geometry();
  for (int x = bar.left(); x <= bar.right(); ++x)
    ASSERT_EQ(bare.pixel(x, bar.top()), bare.pixel(bar.left(), bar.top())) << "drawing under the progress bar";

  // The heading is there, above the lines.
  const QImage plain = w.imgPics.ListImages(GetParam()).Picture.Pixmap().toImage().convertToFormat(bare.format());
  int inked = 0;
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x)
      if (bare.pixel(x, y) != plain.pixel(x, y) && QColor(bare.pixel(x, y)) != QColor(Qt::black)) ++inked;
  EXPECT_GT(inked, 100) << "no heading drawn";
}

INSTANTIATE_TEST_SUITE_P(StartUpAndPowerDown, LoadingLookTest, testing::Values(1, 2));

// The PC's shut-down countdown shows its Cancel button above the status line:
// whole, its caption not cut, and over none of the lines.
TEST_F(LoadingLook, TheCancelButtonHoldsItsCaptionAndLiesOverNoLine) {
  frmLoading& w = frmLoading::Instance();
  w.ShowPicture(2);
  w.lblLoadStatus->setCaption(QStringLiteral("Shutting Down your PC in 5 seconds..."));
  w.cmdCancelShutdown->show();
  w.show();
  if (qEnvironmentVariableIsSet("VELMORA_SHOTS"))
    w.Picture1->Snapshot().save(qEnvironmentVariable("VELMORA_SHOTS") + QStringLiteral("/loading_cancel.png"));
  const QRect button = w.cmdCancelShutdown->geometry();
  EXPECT_TRUE(w.Picture1->rect().contains(button));
  EXPECT_GE(button.width(), w.cmdCancelShutdown->sizeHint().width());
  EXPECT_GE(button.height(), w.cmdCancelShutdown->sizeHint().height());
  for (controls::Label* label : {w.lblLoadStatus, w.lblVersion, w.lblProfile})
    EXPECT_FALSE(button.intersects(label->geometry())) << label->Caption().toStdString();
  EXPECT_FALSE(button.intersects(w.picLoadProg(0).geometry()));
}

TEST_F(LoadingLook, PowerDownAfterStartUpShowsItsOwnHeadingOnly) {
  frmLoading& w = frmLoading::Instance();
  w.ShowPicture(1);
  const QImage startUp = Bare(w);
  w.ShowPicture(2);
  const QImage powerDown = Bare(w);
  w.ShowPicture(1);
  EXPECT_NE(startUp, powerDown);
  EXPECT_EQ(Bare(w), startUp) << "headings drawn over each other";
}

}  // namespace
