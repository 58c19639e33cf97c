// The symbols drawn on button faces, each fitted into a square box.
#pragma once
#include <QColor>
#include <QRectF>

#include "platform/pictures/PictureTable.h"

class QPainter;

namespace pictures {

// Draws `symbol` in `ink` centred in `box`. Symbols without a shape of their
// own (None, and the LED, lamp and knob kinds drawn whole elsewhere) draw
// nothing.
void DrawSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& ink);

}  // namespace pictures
