// How the sound-device window looks: its headings clear of every control,
// knobs and buttons lying on the skin without squares or strips of their
// own, captions not cut, and the master knob reachable all over.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>

#include "AudioTest.h"
#include "audio/SoundPictures.h"
#include "audio/frmSound.h"

namespace audio_test {
namespace {

class FrmSoundLookTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    form = std::make_unique<frmSound>();
    form->show();
  }
  void TearDown() override {
    form.reset();
    AudioTest::TearDown();
  }

  // The background with the widgets that pass `hide` taken off it.
  QImage Without(const std::function<bool(QWidget*)>& hide) {
    std::vector<QWidget*> hidden;
    for (QWidget* widget : Children())
      if (hide(widget)) {
        widget->hide();
        hidden.push_back(widget);
      }
    const QImage image = form->Picture1.Snapshot();
    for (QWidget* widget : hidden) widget->show();
    return image;
  }
  std::vector<QWidget*> Children() {
    std::vector<QWidget*> shown;
    for (QObject* child : form->Picture1.children())
      if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden()) shown.push_back(widget);
    return shown;
  }
  static bool IsPictureBox(QWidget* widget) { return dynamic_cast<controls::PictureBox*>(widget) != nullptr; }

  std::unique_ptr<frmSound> form;
};

TEST_F(FrmSoundLookTest, HeadingsLieClearOfEveryControl) {
  const QImage bare = Without([](QWidget*) { return true; });
  // The skin's picture on the box's black, as the box paints it.
  QImage skin(bare.size(), bare.format());
  skin.fill(Qt::black);
  QPainter(&skin).drawPixmap(0, 0, pictures::Picture(audio::kSoundBackTable, 1).Pixmap());
  int inked = 0;
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x) {
      if (bare.pixel(x, y) == skin.pixel(x, y)) continue;
      ++inked;
      for (QWidget* widget : Children()) {
        if (widget == &form->lblNoClose) continue;  // no caption: nothing of it shows
        ASSERT_FALSE(widget->geometry().contains(x, y))
            << "a heading runs into the control at " << widget->geometry().x() << "," << widget->geometry().y()
            << " (pixel " << x << "," << y << ")";
      }
    }
  EXPECT_GT(inked, 200) << "the four headings are drawn";
}

// Where a knob's or a button's picture leaves its box uncovered, the skin
// shows: no lighter square round a knob, no strip past the rounded corner
// beside Start DJing and Quit.
TEST_F(FrmSoundLookTest, PictureBoxesShowTheSkinAroundTheirPictures) {
  const QImage whole = form->Picture1.Snapshot();
  const QImage skin = Without(IsPictureBox);
  if (qEnvironmentVariableIsSet("VELMORA_SHOTS")) {
    whole.save(qEnvironmentVariable("VELMORA_SHOTS") + "/sound_whole.png");
    skin.save(qEnvironmentVariable("VELMORA_SHOTS") + "/sound_skin.png");
  }
  std::vector<controls::PictureBox*> boxes;
  for (QWidget* widget : Children())
    if (auto* box = dynamic_cast<controls::PictureBox*>(widget)) boxes.push_back(box);
  auto covered = [&](QPoint at) {
    for (controls::PictureBox* box : boxes) {
      const QImage picture = box->Picture().Pixmap().toImage();
      const QPoint inside = at - box->pos();
      if (picture.rect().contains(inside) && qAlpha(picture.pixel(inside)) != 0) return true;
    }
    return false;
  };
  int checked = 0;
  for (controls::PictureBox* box : boxes) {
    const QRect area = box->geometry().intersected(whole.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        if (covered({x, y})) continue;
        ++checked;
        ASSERT_EQ(whole.pixel(x, y), skin.pixel(x, y))
            << "box at " << box->x() << "," << box->y() << " paints its own back at " << x << "," << y;
      }
  }
  EXPECT_GT(checked, 1000);
}

// The buttons' pictures do not run into each other.
TEST_F(FrmSoundLookTest, ButtonsDoNotOverlap) {
  controls::PictureBox* buttons[] = {&form->picPlayerATest, &form->picPlayerBTest, &form->picTestHeadphone,
                                     &form->picStartDJing, &form->picQuit};
  for (controls::PictureBox* a : buttons)
    for (controls::PictureBox* b : buttons) {
      if (a == b) continue;
      const QRect pa(a->pos(), a->Picture().Size()), pb(b->pos(), b->Picture().Size());
      EXPECT_FALSE(pa.intersects(pb)) << "buttons at " << a->x() << "," << a->y() << " and " << b->x() << ","
                                      << b->y();
    }
}

TEST_F(FrmSoundLookTest, TheMasterKnobTakesTheMouseWhereTheNoCloseLabelLies) {
  const QRect overlap = form->lblNoClose.geometry().intersected(form->picMasterVol.geometry());
  ASSERT_FALSE(overlap.isEmpty());
  // The window sends a press to the topmost control under the pointer.
  for (const QPoint at : {overlap.topLeft(), overlap.center(), overlap.bottomRight()})
    EXPECT_EQ(form->Picture1.childAt(at), &form->picMasterVol) << at.x() << "," << at.y();
}

TEST_F(FrmSoundLookTest, OutputPercentagesStayClearOfTheirKnobs) {
  const std::pair<controls::Label*, controls::PictureBox*> percents[] = {
      {&form->lblP1VolPercen, &form->picP1Vol}, {&form->lblP2VolPercen, &form->picP2Vol},
      {&form->lblHPVolPercen, &form->picHPVol}};
  for (const auto& [label, knob] : percents) {
    label->setCaption(QStringLiteral("100%"));
    const int text = QFontMetrics(label->font()).horizontalAdvance(label->Caption());
    const int textRight = label->x() + (label->width() + text) / 2;
    EXPECT_LE(textRight, knob->x()) << "the percentage runs into the knob at " << knob->x();
  }
}

TEST_F(FrmSoundLookTest, CaptionsAreNotCut) {
  for (controls::Label* label : {&form->Label5, &form->lblP1VolPercen, &form->lblMasterPercen}) {
    label->setCaption(label == &form->Label5 ? QStringLiteral("Level:") : QStringLiteral("100%"));
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->Caption()))
        << label->Caption().toStdString();
  }
}

// The controls stand where the window's design puts them (twips, 15 to a
// pixel). The only departures are the ones the stand-in fonts and pictures
// force: Start DJing moves right just far enough for its picture to clear the
// headphones' test button, and the percentage captions widen.
TEST_F(FrmSoundLookTest, ControlsStandAtTheirDesignPlaces) {
  struct Place {
    const char* name;
    QWidget* control;
    int left, top, width, height;
  };
  const Place places[] = {
      {"lstPlayerA", &form->lstPlayerA, 315, 885, 3825, 930},
      {"lstPlayerB", &form->lstPlayerB, 4335, 885, 3825, 930},
      {"lstHeadPhones", &form->lstHeadPhones, 315, 3240, 3825, 930},
      {"lblPlayerASel", &form->lblPlayerASel, 345, 1965, 3795, 225},
      {"lblPlayerBSel", &form->lblPlayerBSel, 4365, 1965, 3795, 225},
      {"lblHeadPhoneSel", &form->lblHeadPhoneSel, 345, 4335, 3795, 225},
      {"picQuit", &form->picQuit, 6135, 4965, 2115, 510},
      {"picPlayerATest", &form->picPlayerATest, 2655, 2295, 1545, 450},
      {"picPlayerBTest", &form->picPlayerBTest, 6690, 2280, 1545, 450},
      {"picTestHeadphone", &form->picTestHeadphone, 2655, 4635, 1545, 450},
      {"picP1Vol", &form->picP1Vol, 990, 2355, 825, 795},
      {"picP2Vol", &form->picP2Vol, 5040, 2355, 825, 795},
      {"picHPVol", &form->picHPVol, 990, 4710, 825, 795},
      {"picMasterVol", &form->picMasterVol, 6075, 3300, 1650, 1575},
      {"lblNoClose", &form->lblNoClose, 6345, 4005, 1965, 525},
  };
  auto px = [](int twips) { return twips / 15; };
  for (const Place& p : places) {
    const QRect at = p.control->geometry();
    EXPECT_EQ(at, QRect(px(p.left), px(p.top), px(p.width), px(p.height)))
        << p.name << " stands at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
  }
  EXPECT_EQ(form->Picture1.geometry(), QRect(3, 3, 559, 370));

  // Start DJing: the design's top and size; its left only as far right of
  // the design's as the headphones' test picture needs, and clear of Quit.
  const QRect start = form->picStartDJing.geometry();
  EXPECT_EQ(start.top(), px(4965));
  EXPECT_EQ(start.size(), QSize(px(2250), px(510)));
  const QRect testPicture(form->picTestHeadphone.pos(), form->picTestHeadphone.Picture().Size());
  EXPECT_GT(start.left(), testPicture.right());
  EXPECT_LE(start.left(), testPicture.right() + 5) << "moved further right than the test button needs";
  EXPECT_LT(start.left() + form->picStartDJing.Picture().Size().width(), form->picQuit.x());

  // The percentages keep their design rows.
  const std::pair<controls::Label*, int> rows[] = {
      {&form->lblP1VolPercen, 2685}, {&form->lblP2VolPercen, 2685}, {&form->lblHPVolPercen, 5040},
      {&form->lblMasterPercen, 3975}, {&form->Label5, 3705}};
  for (const auto& [label, top] : rows) EXPECT_EQ(label->y(), px(top)) << label->Caption().toStdString();
}

}  // namespace
}  // namespace audio_test
