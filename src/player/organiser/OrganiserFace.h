// The organiser's captions: Tahoma in the face's ink on the panel's dark.
#pragma once
#include "platform/controls/Label.h"
#include "player/window/Face.h"

namespace player::organiser {

inline controls::Label& FaceCaption(controls::Label& label, const QString& text, double points, bool bold = true) {
  label.setCaption(text);
  label.setFont(QStringLiteral("Tahoma"), points, bold);
  label.setForeColor(face::kInk);
  label.setBackStyle(controls::vbTransparent);
  return label;
}

}  // namespace player::organiser
