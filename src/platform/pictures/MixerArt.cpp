/*
 * Painters for the mixer's pictures. Each draws one control look into the rectangle it is given,
 * using the shared palette colours. A picture row's Value picks the variant: the fader track's
 * direction, the marker's colour, the level knob's position or the volume panel's lit tab.
 */
#include "platform/pictures/MixerArt.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "platform/controls/VbFont.h"
#include "platform/pictures/PictureArt.h"

namespace pictures {

using namespace palette;

void FaderTrack(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.setPen(QPen(kEdge, 1));
  p.setBrush(QColor(0x17, 0x19, 0x1c));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // Value 0 draws the vertical track; any other value draws the horizontal one.
  const bool vertical = row.Value == 0;
  const QColor tick(0x6a, 0x70, 0x78);
  if (vertical) {
    // The groove runs where the knob's middle travels; ticks every tenth,
    // the centre (normal speed) long and lit.
    const double x = r.width() * 0.46;
    p.fillRect(QRectF(x - 2, 4, 4, r.height() - 8), Qt::black);
    for (int i = 0; i <= 10; ++i) {
      // The ticks run from y 5 to height minus 8: for height 116, tick i lies at 5 + 103·i/10,
      // from 5 to 108.
      const double y = 5 + (r.height() - 13) * i / 10.0;
      p.setPen(QPen(tick, 1));
      p.drawLine(QPointF(x + 7, y), QPointF(x + 12, y));
      p.drawLine(QPointF(x - 12, y), QPointF(x - 7, y));
    }
    // The centre line scales with the height: for height 116 it lies at 56.6, for 232 at 113.2.
    const double centre = r.height() * 56.6 / 116.0;
    p.setPen(QPen(kAccent, 1.5));
    p.drawLine(QPointF(x - 15, centre), QPointF(x + 15, centre));
    return;
  }
  const double y = r.height() / 2;
  p.fillRect(QRectF(5, y - 2, r.width() - 10, 4), Qt::black);
  for (int i = 0; i <= 10; ++i) {
    const double x = 5 + (r.width() - 10) * i / 10.0;
    p.setPen(QPen(tick, 1));
    p.drawLine(QPointF(x, 4), QPointF(x, 9));
    p.drawLine(QPointF(x, r.height() - 9), QPointF(x, r.height() - 4));
  }
  // For width 111 the centre line lies at x 55, and it moves in proportion for other widths.
  const double centre = r.width() * 55.0 / 111.0;
  p.setPen(QPen(kAccent, 1.5));
  p.drawLine(QPointF(centre, 2), QPointF(centre, r.height() - 2));
}

void FaderKnob(QPainter& p, const QRectF& r) {
  // A wide knob shades top to bottom and a tall one left to right; the white grip line runs along
  // the longer side.
  QLinearGradient fill(r.topLeft(), r.width() > r.height() ? r.bottomLeft() : r.topRight());
  fill.setColorAt(0, QColor(0x9a, 0xa0, 0xa8));
  fill.setColorAt(0.5, QColor(0x5a, 0x60, 0x68));
  fill.setColorAt(1, QColor(0x30, 0x34, 0x3a));
  p.setPen(QPen(kEdge, 1));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  p.setPen(QPen(Qt::white, 1.5));
  if (r.width() > r.height())
    p.drawLine(QPointF(3, r.height() / 2), QPointF(r.width() - 3, r.height() / 2));
  else
    p.drawLine(QPointF(r.width() / 2, 3), QPointF(r.width() / 2, r.height() - 3));
}

void Marker(QPainter& p, const PictureRow& row, const QRectF& r) {
  // Value 0 gives a yellow marker, any other value a blue one; the outline is a darker shade of
  // the fill.
  const QColor colour = row.Value == 0 ? QColor(0xff, 0xd2, 0x2e) : QColor(0x2e, 0x8c, 0xff);
  // The triangle points down to the bottom centre; the half-pixel insets keep the one-pixel
  // outline inside r.
  const QPointF points[] = {r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5),
                            QPointF(r.center().x(), r.bottom() - 0.5)};
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  p.drawPolygon(points, 3);
}

// The lit arc runs clockwise from down-left (position 0, unlit) over 270
// degrees, so the level reads round the cap that covers the knob's middle.
void LevelKnob(QPainter& p, const PictureRow& row, const QRectF& r) {
  const QRectF body = DrawKnobCap(p, r);
  const double d = body.width();
  const QRectF ring = body.adjusted(d * 0.07, d * 0.07, -d * 0.07, -d * 0.07);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x10, 0x12, 0x14), d * 0.06, Qt::SolidLine, Qt::FlatCap));
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from +x. Starting at 225
  // (down-left) with a span of −270 runs clockwise to −45 (down-right).
  p.drawArc(ring, 225 * 16, -270 * 16);
  // Steps is at least 2 so the divisor is never 0, and Value is clamped to the last position.
  // Steps 5 with Value 2 gives fraction 0.5, a lit span of 135 degrees.
  const int steps = std::max(2, row.Steps);
  const double fraction = std::clamp(row.Value, 0, steps - 1) / double(steps - 1);
  // Position 0 draws only the dark ring, with no lit arc.
  if (fraction > 0) {
    p.setPen(QPen(kAccent, d * 0.06, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, 225 * 16, int(-270 * 16 * fraction));
  }
}

void VolumePanel(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.setPen(QPen(kEdge, 1));
  p.setBrush(QColor(0x1e, 0x20, 0x24));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  static const char* const tabs[] = {"Master", "P1", "P2", "HP"};
  static const double tops[] = {20, 48, 77, 105};
  QFont font = controls::VbFont(QStringLiteral("Tahoma"), 8, true);
  font.setPixelSize(10);
  p.setFont(font);
  for (int tab = 0; tab < 4; ++tab) {
    // The tabs sit at fixed positions and sizes, not scaled to r.
    const QRectF box(4, tops[tab], 44, 21);
    // Only the tab whose index equals Value is lit; a Value outside 0..3 lights none.
    const bool lit = row.Value == tab;
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, lit ? kPressedTop : kFaceTop);
    fill.setColorAt(1, lit ? kPressedBottom : kFaceBottom);
    p.setPen(QPen(lit ? kAccent : kEdge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(lit ? kAccent : kInk);
    p.drawText(box, Qt::AlignCenter, QString::fromLatin1(tabs[tab]));
  }
}

}  // namespace pictures
