// How the program's pictures look: one dark, legible style. Graphite faces
// with a subtle bevel and light symbols or captions; the pressed or active
// look sinks the face and lights its symbol in the accent colour. LED digits
// are light blue seven-segment figures on black. Captions are measured and
// shrunk until they fit, never assumed to.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "platform/pictures/PictureTable.h"

namespace pictures {

namespace palette {
inline const QColor kFaceTop{0x3b, 0x3e, 0x44};
inline const QColor kFaceBottom{0x25, 0x27, 0x2b};
inline const QColor kPressedTop{0x1c, 0x1e, 0x21};
inline const QColor kPressedBottom{0x2a, 0x2d, 0x32};
inline const QColor kEdge{0x0e, 0x0f, 0x11};
inline const QColor kInk{0xe8, 0xea, 0xed};
inline const QColor kAccent{0x2e, 0xc4, 0xff};
inline const QColor kRecord{0xe5, 0x48, 0x3c};
inline const QColor kLedLit{0x8a, 0xd8, 0xff};
inline const QColor kLedUnlit{0x0c, 0x1f, 0x2a};
}  // namespace palette

// Draws the picture a row describes.
QImage DrawPicture(const PictureRow& row);

// A round knob's raised cap, centred in `r` at 90 % of its shorter side;
// returns the cap's square, for what is drawn on it.
QRectF DrawKnobCap(QPainter& p, const QRectF& r);

}  // namespace pictures
