#include "player/window/Knobs.h"

namespace player {
namespace {
const QString kKnobName = QStringLiteral("knob");
}

controls::PictureBox* PaintedKnob(controls::PictureBox& track) {
  // The controls carry no meta-object of their own, so a qobject_cast cannot
  // tell them apart: look the child up as a widget and cast it for real.
  return dynamic_cast<controls::PictureBox*>(track.findChild<QWidget*>(kKnobName, Qt::FindDirectChildrenOnly));
}

void PaintKnob(controls::PictureBox& track, const pictures::Picture& knob, double x, double y) {
  track.Cls();
  controls::PictureBox* painted = PaintedKnob(track);
  if (!painted) {
    painted = new controls::PictureBox(&track);
    painted->setObjectName(kKnobName);
    painted->setAttribute(Qt::WA_TransparentForMouseEvents);
    painted->setAutoSize(true);
  }
  painted->setPicture(knob);
  const double twipsX = (x - track.ScaleLeft()) * track.Width() / track.ScaleWidth();
  const double twipsY = (y - track.ScaleTop()) * track.Height() / track.ScaleHeight();
  painted->Move(twipsX, twipsY);
  painted->show();
}

}  // namespace player
