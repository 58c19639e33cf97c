// The window centred on the screen before it is first shown, the face centred
// in the window with the four controls that lie outside it
// placed beside it, and the painted parts of the face: the knobs of the
// pitch sliders and of the crossfader, and the list scroll bar's thumb.
#include <QScreen>
#include <QShowEvent>

#include "frame/Trap.h"
#include "player/window/Knobs.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::Form_Resize() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("Form_Resize")};
  const double width = controls::PixelsToTwips(this->width());
  const double height = controls::PixelsToTwips(this->height());
  t.step([&] { picMain->Move((width - picMain->Width()) / 2, (height - picMain->Height()) / 2); });
  const double left = picMain->Left(), top = picMain->Top();
  t.step([&] { picPLMenu_(153).Move(left + 3690, top + 6930); });
  t.step([&] { picPLMenu_(154).Move(left + 11010, top + 6930); });
  t.step([&] { picPLMenu_(93).Move(left + 7005, top + 6615, 1305, 495); });
  t.step([&] { picPLMenu_(100).Move(left + 6420, top + 4545, 2445, 2115); });
}

// Placed once the window is shown, the window manager may map it where Qt
// did not put it yet, and Qt then believes it elsewhere: the drop-down lists
// would open away from their boxes.
void frmPlayer::setVisible(bool visible) {
  if (visible && !placed_) {
    placed_ = true;
    CentreOnScreen();
  }
  QWidget::setVisible(visible);
}

void frmPlayer::showEvent(QShowEvent*) { Form_Paint(); }

// The window has no frame: its own rectangle is what the DJ sees. On a
// screen smaller than the window it overhangs evenly on each side.
void frmPlayer::CentreOnScreen() {
  const QScreen* on = screen();
  if (!on) return;
  const QRect area = on->availableGeometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void frmPlayer::Form_Paint() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("Form_Paint")};
  t.step([&] { PaintKnob(picPitch(0), picSLider(0).Picture(), 75, static_cast<float>(iP1PitchY)); });
  t.step([&] { PaintKnob(picPitch(1), picSLider(0).Picture(), 35, static_cast<float>(iP2PitchY)); });
  t.step([&] { PaintKnob(*picCrossfade, picSLider(2).Picture(), static_cast<float>(iCrossfadeX), 0); });
  t.step([&] { PaintScrollBar(); });
}

}  // namespace player
