/*
 * Draws button-face symbols with QPainter, each scaled from the box width alone, so the box is
 * treated as square. DrawSymbol saves the painter, turns on antialiasing and sets a filled `ink`
 * brush with no pen. It then switches on the symbol: simple shapes are filled rectangles or
 * triangles from the `arrow` helper, and the others go to helpers that set a round-capped pen for
 * stroked parts. Restoring the painter at the end hands back the caller's pen and brush unchanged.
 */
#include "platform/pictures/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/pictures/PictureArt.h"

namespace pictures {
namespace {

// A triangle pointing along (dx, dy) filling `box`.
QPolygonF arrow(const QRectF& box, int dx, int dy) {
  // The tip lies r from the centre along the axis and the base 0.7r back. For a 20-wide box at
  // (0,0), a right arrow gives (3,0), (20,10), (3,20).
  const QPointF c = box.center();
  const double r = box.width() / 2;
  if (dx > 0) return QPolygonF({{c.x() - r * 0.7, c.y() - r}, {c.x() + r, c.y()}, {c.x() - r * 0.7, c.y() + r}});
  if (dx < 0) return QPolygonF({{c.x() + r * 0.7, c.y() - r}, {c.x() - r, c.y()}, {c.x() + r * 0.7, c.y() + r}});
  // Only a negative dy points up; any other (dx == 0) call, including dy == 0, falls through to
  // the downward triangle.
  if (dy < 0) return QPolygonF({{c.x() - r, c.y() + r * 0.7}, {c.x(), c.y() - r}, {c.x() + r, c.y() + r * 0.7}});
  return QPolygonF({{c.x() - r, c.y() - r * 0.7}, {c.x(), c.y() + r}, {c.x() + r, c.y() - r * 0.7}});
}

void headphones(QPainter& p, const QRectF& b, const QColor& ink) {
  const double w = b.width();
  // The stroke scales with the box but never drops below 1.5 px, so small icons keep a visible
  // line. Qt arc angles are in sixteenths of a degree: 0 to 180*16 is the top half.
  p.setPen(QPen(ink, std::max(1.5, w * 0.11), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(b.left() + w * 0.1, b.top() + w * 0.05, w * 0.8, w * 0.9), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The two ear cups sit in the lower half, mirrored 0.02w in from each side.
  p.drawRoundedRect(QRectF(b.left() + w * 0.02, b.top() + w * 0.5, w * 0.24, w * 0.45), 2, 2);
  p.drawRoundedRect(QRectF(b.right() - w * 0.26, b.top() + w * 0.5, w * 0.24, w * 0.45), 2, 2);
}

void power(QPainter& p, const QRectF& b, const QColor& ink) {
  const double w = b.width();
  p.setPen(QPen(ink, std::max(1.5, w * 0.12), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Starting at 120° and spanning 300° leaves a 60° gap centred on the top, where the vertical
  // line drops in.
  p.drawArc(b.adjusted(w * 0.08, w * 0.12, -w * 0.08, -w * 0.04), 120 * 16, 300 * 16);
  p.drawLine(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.center().y()));
}

void loop(QPainter& p, const QRectF& b, const QColor& ink) {
  const double w = b.width();
  p.setPen(QPen(ink, std::max(1.5, w * 0.11), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF ring = b.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1);
  // The 300° arc from 30° leaves its gap on the right, between 330° and 30°.
  p.drawArc(ring, 30 * 16, 300 * 16);
  // The arrow head at the arc's open end, pointing along the turn.
  const QPointF tip(ring.center().x() + ring.width() / 2 * 0.866, ring.center().y() - ring.height() / 2 * 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({tip + QPointF(-w * 0.22, -w * 0.05), tip + QPointF(w * 0.12, -w * 0.2),
                           tip + QPointF(w * 0.1, w * 0.16)}));
}

void padlock(QPainter& p, const QRectF& b, const QColor& ink, bool shut) {
  const double w = b.width();
  const QRectF body(b.left() + w * 0.15, b.top() + w * 0.45, w * 0.7, w * 0.5);
  p.setPen(QPen(ink, std::max(1.5, w * 0.1), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The shackle: seated in the body when shut, swung up and open otherwise.
  const QRectF shackle(b.left() + w * 0.28, b.top() + (shut ? w * 0.08 : 0.0), w * 0.44, w * 0.6);
  if (shut) {
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
  } else {
    // When open, the arc moves 0.16w to the right, and only a short stub hangs from its right end.
    p.drawArc(shackle.translated(w * 0.16, 0), 0, 180 * 16);
    p.drawLine(QPointF(shackle.right() + w * 0.16, shackle.center().y()),
               QPointF(shackle.right() + w * 0.16, shackle.center().y() + w * 0.08));
  }
  // This leg is drawn in both states and reaches down to the body's top.
  p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The body is filled last, with no pen, so it covers the ends of the legs that reach into it.
  p.drawRoundedRect(body, w * 0.06, w * 0.06);
}

void tick(QPainter& p, const QRectF& b, const QColor& ink) {
  const double w = b.width();
  // RoundJoin rounds the check's bottom corner, where the two strokes meet.
  p.setPen(QPen(ink, std::max(1.5, w * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{b.left() + w * 0.1, b.top() + w * 0.55}, {b.left() + w * 0.4, b.top() + w * 0.85},
                            {b.right() - w * 0.08, b.top() + w * 0.15}}));
}

}  // namespace

void DrawSymbol(QPainter& p, Symbol symbol, const QRectF& b, const QColor& ink) {
  // The helpers change the pen and brush, so save/restore keeps those changes from reaching the
  // caller.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Heights are also taken from w, so a box taller than it is wide leaves the shape near its top.
  const double w = b.width();
  const QPointF c = b.center();
  switch (symbol) {
    case Symbol::Play: p.drawPolygon(arrow(b, 1, 0)); break;
    // The 15% inset on each side makes the direction arrows 70% of the size of Play.
    case Symbol::ArrowRight: p.drawPolygon(arrow(b.adjusted(w * .15, w * .15, -w * .15, -w * .15), 1, 0)); break;
    case Symbol::ArrowLeft: p.drawPolygon(arrow(b.adjusted(w * .15, w * .15, -w * .15, -w * .15), -1, 0)); break;
    case Symbol::ArrowUp: p.drawPolygon(arrow(b.adjusted(w * .15, w * .15, -w * .15, -w * .15), 0, -1)); break;
    case Symbol::ArrowDown: p.drawPolygon(arrow(b.adjusted(w * .15, w * .15, -w * .15, -w * .15), 0, 1)); break;
    case Symbol::Pause:
      // The bars run from 0.12w to 0.40w and from 0.60w to 0.88w, leaving a 0.2w gap between them.
      p.drawRect(QRectF(b.left() + w * 0.12, b.top(), w * 0.28, w));
      p.drawRect(QRectF(b.right() - w * 0.4, b.top(), w * 0.28, w));
      break;
    case Symbol::Stop: p.drawRect(b.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08)); break;
    case Symbol::Cue: {
      // A play triangle against a bar: "play from here".
      p.drawRect(QRectF(b.left(), b.top(), w * 0.18, w));
      p.drawPolygon(arrow(QRectF(b.left() + w * 0.25, b.top(), w * 0.75, w), 1, 0));
      break;
    }
    case Symbol::Plus:
      p.drawRect(QRectF(c.x() - w * 0.09, b.top() + w * 0.1, w * 0.18, w * 0.8));
      // Plus draws its vertical bar and then falls into Minus for the shared horizontal bar, 0.18w
      // thick and centred.
      [[fallthrough]];
    case Symbol::Minus: p.drawRect(QRectF(b.left() + w * 0.1, c.y() - w * 0.09, w * 0.8, w * 0.18)); break;
    case Symbol::Eject:
      p.drawPolygon(QPolygonF({{b.left(), b.top() + w * 0.6}, {c.x(), b.top()}, {b.right(), b.top() + w * 0.6}}));
      p.drawRect(QRectF(b.left(), b.top() + w * 0.75, w, w * 0.2));
      break;
    case Symbol::Record:
      // Record is always filled with the fixed record colour, whatever `ink` is.
      p.setBrush(palette::kRecord);
      p.drawEllipse(b.adjusted(w * 0.1, w * 0.1, -w * 0.1, -w * 0.1));
      break;
    case Symbol::Headphones: headphones(p, b, ink); break;
    case Symbol::Power: power(p, b, ink); break;
    case Symbol::Loop: loop(p, b, ink); break;
    case Symbol::None:
    case Symbol::LedDigit:
    case Symbol::LedColon:
    case Symbol::Lamp:
    case Symbol::BeatLights:
    case Symbol::Knob:
    case Symbol::MeterBar:
    case Symbol::MeterMask:
    case Symbol::MeterSkin:
    case Symbol::ScrollFrame:
    case Symbol::ScrollTrack:
    case Symbol::ScrollThumb:
    case Symbol::LedText:
    case Symbol::Ticker:
    case Symbol::Bracket:
    case Symbol::Jog:
    case Symbol::Menu:
    case Symbol::FxPanel:
    case Symbol::FaderTrack:
    case Symbol::FaderKnob:
    case Symbol::Marker:
    case Symbol::LevelKnob:
    case Symbol::VolumePanel:
    case Symbol::QuestionBox:
    case Symbol::StandbyFace:
    case Symbol::AutoDJSettings:
    case Symbol::Logo:
    // These kinds draw nothing here.
    case Symbol::Stack: break;
    case Symbol::Tick: tick(p, b, ink); break;
    case Symbol::LockOpen: padlock(p, b, ink, false); break;
    case Symbol::LockClosed: padlock(p, b, ink, true); break;
    case Symbol::Rewind:
      // Two half-size triangles side by side fill the middle band from 0.25w to 0.75w.
      p.drawPolygon(arrow(QRectF(b.left(), b.top() + w * 0.25, w * 0.5, w * 0.5), -1, 0));
      p.drawPolygon(arrow(QRectF(c.x(), b.top() + w * 0.25, w * 0.5, w * 0.5), -1, 0));
      break;
    case Symbol::FastForward:
      p.drawPolygon(arrow(QRectF(b.left(), b.top() + w * 0.25, w * 0.5, w * 0.5), 1, 0));
      p.drawPolygon(arrow(QRectF(c.x(), b.top() + w * 0.25, w * 0.5, w * 0.5), 1, 0));
      break;
  }
  p.restore();
}

}  // namespace pictures
