#include "player/window/Knobs.h"

namespace player {
namespace {
const QString kKnobName = QStringLiteral("knob");
}

controls::PictureBox* PaintedKnob(controls::PictureBox& track) {
  return track.findChild<controls::PictureBox*>(kKnobName, Qt::FindDirectChildrenOnly);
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
