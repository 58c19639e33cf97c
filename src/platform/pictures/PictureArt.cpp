#include "platform/pictures/PictureArt.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/controls/VbFont.h"
#include "platform/pictures/MixerArt.h"
#include "platform/pictures/Symbols.h"

namespace pictures {
namespace {

using namespace palette;

// The largest bold font, at most `maxPixels` high, in which `text` fits
// `box` on one line or, failing that, wrapped at its spaces; `flags` gets
// the wrap flag when wrapping is needed. Text that fits at no size is cut
// short with an ellipsis at the smallest.
QFont fittedFont(QString& text, const QRectF& box, double maxPixels, int& flags) {
  QFont font = controls::VbFont(QStringLiteral("Tahoma"), 8, true);
  for (double px = maxPixels; px >= 6; px -= 0.5) {
    font.setPixelSize(static_cast<int>(px));
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= box.width()) return font;
    const QRectF wrapped = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (text.contains(QLatin1Char(' ')) && wrapped.width() <= box.width() &&
        wrapped.height() <= box.height()) {
      flags |= Qt::TextWordWrap;
      return font;
    }
  }
  text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
  return font;
}

void face(QPainter& p, const QRectF& r, bool pressed) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, pressed ? kPressedTop : kFaceTop);
  fill.setColorAt(1, pressed ? kPressedBottom : kFaceBottom);
  const double radius = std::min(r.width(), r.height()) * 0.12;
  p.setPen(QPen(pressed ? kAccent.darker(160) : kEdge, 1));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The bevel: light along the top edge when raised, along the bottom when sunk.
  p.setPen(QPen(QColor(255, 255, 255, pressed ? 18 : 45), 1));
  const double y = pressed ? r.bottom() - 1.5 : r.top() + 1.5;
  p.drawLine(QPointF(r.left() + radius, y), QPointF(r.right() - radius, y));
}

void button(QPainter& p, const PictureRow& row, const QRectF& r) {
  face(p, r, row.Pressed);
  const QColor ink = row.Pressed ? kAccent : kInk;
  const bool hasCaption = !row.Caption.isEmpty();
  const bool hasSymbol = row.Glyph != Symbol::None;
  const double pad = std::max(2.0, r.height() * 0.12);
  const QRectF inner = r.adjusted(pad, pad, -pad, -pad).translated(row.Pressed ? 1 : 0, row.Pressed ? 1 : 0);
  double captionHeight = 0;
  if (hasCaption) {
    QString caption = row.Caption;
    int flags = Qt::AlignCenter;
    if (hasSymbol) {
      const QFont font = fittedFont(caption, inner, inner.height() * 0.38, flags);
      captionHeight = QFontMetricsF(font).height();
      flags = Qt::AlignCenter;  // under a symbol there is room for one line only
      caption = QFontMetricsF(font).elidedText(caption, Qt::ElideRight, inner.width());
      p.setFont(font);
    } else {
      p.setFont(fittedFont(caption, inner, inner.height() * 0.6, flags));
    }
    p.setPen(ink);
    const QRectF line = hasSymbol ? QRectF(inner.left(), inner.bottom() - captionHeight, inner.width(), captionHeight) : inner;
    p.drawText(line, flags, caption);
  }
  if (hasSymbol) {
    const double side = std::min(inner.width(), inner.height() - captionHeight) * (hasCaption ? 0.85 : 0.7);
    const QPointF centre(inner.center().x(), inner.top() + (inner.height() - captionHeight) / 2);
    DrawSymbol(p, row.Glyph, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), ink);
  }
}

// Segments a-g of each digit, the classic order: top, top right, bottom
// right, bottom, bottom left, top left, middle.
constexpr std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                    0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void ledDigit(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.fillRect(r, Qt::black);
  const std::uint8_t lit = row.Value >= 0 && row.Value <= 9 ? kSegments[row.Value] : 0;
  const double t = std::max(1.5, r.width() * 0.16);  // segment thickness
  const double x0 = r.left() + r.width() * 0.15, x1 = r.right() - r.width() * 0.15;
  const double y0 = r.top() + r.height() * 0.08, y1 = r.bottom() - r.height() * 0.08;
  const double ym = (y0 + y1) / 2;
  const std::array<QRectF, 7> segment = {
      QRectF(x0 + t / 2, y0, x1 - x0 - t, t),             // a
      QRectF(x1 - t, y0 + t / 2, t, ym - y0 - t / 2),     // b
      QRectF(x1 - t, ym + t / 2, t, y1 - ym - t / 2),     // c
      QRectF(x0 + t / 2, y1 - t, x1 - x0 - t, t),         // d
      QRectF(x0, ym + t / 2, t, y1 - ym - t / 2),         // e
      QRectF(x0, y0 + t / 2, t, ym - y0 - t / 2),         // f
      QRectF(x0 + t / 2, ym - t / 2, x1 - x0 - t, t),     // g
  };
  p.setPen(Qt::NoPen);
  for (int s = 0; s < 7; ++s) {
    p.setBrush(lit & (1 << s) ? kLedLit : kLedUnlit);
    p.drawRoundedRect(segment[s].adjusted(0.4, 0.4, -0.4, -0.4), t / 3, t / 3);
  }
}

void ledColon(QPainter& p, const QRectF& r) {
  p.fillRect(r, Qt::black);
  const double d = std::max(2.0, r.width() * 0.36);
  p.setPen(Qt::NoPen);
  p.setBrush(kLedLit);
  p.drawEllipse(QRectF(r.center().x() - d / 2, r.top() + r.height() * 0.3 - d / 2, d, d));
  p.drawEllipse(QRectF(r.center().x() - d / 2, r.top() + r.height() * 0.7 - d / 2, d, d));
}

void lamp(QPainter& p, const PictureRow& row, const QRectF& r) {
  const double d = std::min(r.width(), r.height()) * 0.8;
  const QRectF bulb(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
  QRadialGradient glow(bulb.center() - QPointF(d * 0.15, d * 0.15), d * 0.6);
  glow.setColorAt(0, row.Pressed ? kAccent.lighter(150) : QColor(0x3a, 0x40, 0x46));
  glow.setColorAt(1, row.Pressed ? kAccent.darker(130) : QColor(0x16, 0x19, 0x1c));
  p.setPen(QPen(kEdge, 1));
  p.setBrush(glow);
  p.drawEllipse(bulb);
}

// Eight lamps on a grey plate, in two columns of four; the lamps of row
// Value glow yellow. The columns sit in the plate's halves, so a box that
// shows only the left half shows one whole column.
void beatLights(QPainter& p, const PictureRow& row, const QRectF& r) {
  QLinearGradient plate(r.topLeft(), r.bottomLeft());
  plate.setColorAt(0, QColor(0x4a, 0x4e, 0x54));
  plate.setColorAt(1, QColor(0x30, 0x33, 0x38));
  p.setPen(Qt::NoPen);
  p.setBrush(plate);
  p.drawRect(r);
  // A deck's light shows only the plate's left 14 pixels: the left lamp
  // column fits whole inside them, the right column mirrors it.
  const double shown = std::min(14.0, r.width() / 2);
  const double cellH = r.height() / 4;
  const double d = std::min(shown - 3, cellH - 5);
  for (int rowNo = 1; rowNo <= 4; ++rowNo) {
    const bool lit = row.Value == rowNo;
    for (int column = 0; column < 2; ++column) {
      const QPointF c(column == 0 ? r.left() + shown / 2 : r.right() - shown / 2, r.top() + cellH * (rowNo - 0.5));
      const QRectF bulb(c.x() - d / 2, c.y() - d / 2, d, d);
      QRadialGradient glow(bulb.center() - QPointF(d * 0.15, d * 0.15), d * 0.65);
      glow.setColorAt(0, lit ? QColor(0xff, 0xf4, 0x9a) : QColor(0x3a, 0x3c, 0x36));
      glow.setColorAt(1, lit ? QColor(0xe8, 0xb4, 0x00) : QColor(0x15, 0x16, 0x14));
      p.setPen(QPen(kEdge, 1));
      p.setBrush(glow);
      p.drawEllipse(bulb);
    }
  }
}

// A knob turned over 270 degrees: position 0 points down-left, the last
// position down-right.
void knob(QPainter& p, const PictureRow& row, const QRectF& r) {
  const QRectF body = DrawKnobCap(p, r);
  const double d = body.width();
  const int steps = std::max(2, row.Steps);
  const double fraction = std::clamp(row.Value, 0, steps - 1) / double(steps - 1);
  const double angle = qDegreesToRadians(225.0 - 270.0 * fraction);  // from +x, counter-clockwise
  const QPointF c = body.center();
  const QPointF tip(c.x() + std::cos(angle) * d * 0.42, c.y() - std::sin(angle) * d * 0.42);
  const QPointF from(c.x() + std::cos(angle) * d * 0.12, c.y() - std::sin(angle) * d * 0.12);
  p.setPen(QPen(row.Pressed ? kAccent : kInk, std::max(1.5, d * 0.08), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, tip);
}

// The meter's frame: a rounded rectangle inset from the picture's edge.
QRectF meterFrame(const QRectF& r) { return r.adjusted(3, 3, -3, -3); }

void meterBar(QPainter& p, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(r, Qt::black);
  const QRectF inner = meterFrame(r).adjusted(4, 2, -4, -2);
  // One lit line every two rows: orange near the top, yellow below.
  for (int y = static_cast<int>(inner.top()); y < inner.bottom(); y += 2) {
    const double up = 1.0 - (y - inner.top()) / std::max(1.0, inner.height());
    const QColor line = up > 0.8 ? QColor(0xff, 0x7a, 0x1a) : up > 0.55 ? QColor(0xff, 0xb0, 0x20) : QColor(0xf6, 0xe0, 0x30);
    p.fillRect(QRectF(inner.left(), y, inner.width(), 1), line);
  }
}

void meterMask(QPainter& p, const QRectF& r) {
  p.fillRect(r, Qt::black);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(meterFrame(r), 6, 6);
}

void meterSkin(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0x1b, 0x1d, 0x20));
  p.setPen(QPen(kEdge, 3));
  p.setBrush(Qt::black);
  p.drawRoundedRect(meterFrame(r), 6, 6);
  p.setPen(QPen(kFaceTop.lighter(130), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(meterFrame(r).adjusted(-1.5, -1.5, 1.5, 1.5), 7, 7);
}

void scrollFrame(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0x1b, 0x1d, 0x20));
  p.setPen(QPen(kEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void scrollTrack(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0x12, 0x14, 0x17));
  const QRectF groove(r.center().x() - r.width() * 0.18, r.top() + 2, r.width() * 0.36, r.height() - 4);
  QLinearGradient blue(groove.topLeft(), groove.topRight());
  blue.setColorAt(0, QColor(0x10, 0x2a, 0x5a));
  blue.setColorAt(0.5, QColor(0x24, 0x5c, 0xc0));
  blue.setColorAt(1, QColor(0x10, 0x2a, 0x5a));
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawRoundedRect(groove, 3, 3);
}

void scrollThumb(QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0xff, 0xe0, 0x30)); }

void ledText(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.fillRect(r, Qt::black);
  QFont font = controls::VbFont(QStringLiteral("Tahoma"), 8, true);
  font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.42)));
  p.setFont(font);
  p.setPen(kLedLit);
  p.drawText(r, Qt::AlignCenter, row.Caption);
}

// The ticker's panel: black behind a bevelled frame; the idle look carries
// the caption in large yellow letters, a deck's look a yellow arrowhead at
// the edge that points to the deck.
void ticker(QPainter& p, const PictureRow& row, const QRectF& r) {
  const QColor yellow(255, 255, 0);
  p.fillRect(r, kEdge);
  const QRectF frame = r.adjusted(2.5, 2.5, -2.5, -2.5);
  p.setPen(QPen(kFaceTop, 3));
  p.setBrush(Qt::black);
  p.drawRoundedRect(frame, 8, 8);
  p.setPen(QPen(kAccent.darker(170), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 6, 6);
  const double h = r.height();
  p.setPen(Qt::NoPen);
  p.setBrush(yellow);
  if (row.Value == 2)
    p.drawPolygon(QPolygonF({{r.left() + 8, r.center().y()}, {r.left() + 22, r.center().y() - h * 0.22},
                             {r.left() + 22, r.center().y() + h * 0.22}}));
  if (row.Value == 3)
    p.drawPolygon(QPolygonF({{r.right() - 8, r.center().y()}, {r.right() - 22, r.center().y() - h * 0.22},
                             {r.right() - 22, r.center().y() + h * 0.22}}));
  if (row.Value == 0 && !row.Caption.isEmpty()) {
    QString caption = row.Caption;
    int flags = Qt::AlignCenter;
    p.setFont(fittedFont(caption, frame.adjusted(14, 10, -14, -10), h * 0.42, flags));
    p.setPen(yellow);
    p.drawText(frame, flags, caption);
  }
}

// A connector: a bracket open towards the pop-up on its right, its stem
// reaching back to the button on its left.
void bracket(QPainter& p, const QRectF& r) {
  const double w = r.width(), h = r.height();
  const double spine = r.left() + w * 0.3;
  const double arm = r.right() - 1.5;
  p.setPen(QPen(kAccent, std::max(2.0, w * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{arm, r.top() + 2}, {spine, r.top() + 2}, {spine, r.bottom() - 2}, {arm, r.bottom() - 2}}));
  p.drawLine(QPointF(r.left() + 1.5, r.top() + h / 2), QPointF(spine, r.top() + h / 2));
}

// A zone of the jog wheel: a sunk key with its symbol and caption, lit in
// the accent colour while pressed.
void jogKey(QPainter& p, const QRectF& r, Symbol symbol, const QString& caption, bool pressed) {
  face(p, r, pressed);
  const QColor ink = pressed ? kAccent : kInk;
  const double side = std::min(r.width(), r.height()) * 0.42;
  DrawSymbol(p, symbol, QRectF(r.center().x() - side / 2, r.top() + r.height() * 0.14, side, side), ink);
  QFont font = controls::VbFont(QStringLiteral("Tahoma"), 8, true);
  font.setPixelSize(std::max(8, int(r.height() * 0.17)));
  p.setFont(font);
  p.setPen(ink);
  p.drawText(QRectF(r.left(), r.bottom() - r.height() * 0.34, r.width(), r.height() * 0.26), Qt::AlignCenter, caption);
}

// The deck's face: a dark platter whose upper half carries the displays
// (the window lays its title, times and BPM there) and whose lower half
// holds the Cue key on the left and the Play key on the right; the word
// Info sits in the lower corner outside the platter.
void jog(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.fillRect(r, kFaceBottom.darker(115));
  const QPointF c = r.center();
  const double radius = std::min(r.width(), r.height()) / 2 - 1;
  QRadialGradient platter(c - QPointF(radius * 0.25, radius * 0.3), radius * 1.3);
  platter.setColorAt(0, kFaceTop);
  platter.setColorAt(1, kEdge);
  p.setPen(QPen(kEdge, 2));
  p.setBrush(platter);
  p.drawEllipse(c, radius, radius);
  p.setBrush(Qt::NoBrush);
  for (double groove = radius * 0.94; groove > radius * 0.2; groove -= radius * 0.09) {
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    p.drawEllipse(c, groove, groove);
  }
  // The platter mark turns a quarter each step.
  const double angle = qDegreesToRadians(90.0 - 90.0 * (row.Steps % 4));
  p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() + std::cos(angle) * radius * 0.86, c.y() - std::sin(angle) * radius * 0.86),
             QPointF(c.x() + std::cos(angle) * radius * 0.97, c.y() - std::sin(angle) * radius * 0.97));
  // The display plate behind the title, the times and the BPM.
  const double sx = r.width() / 282.0, sy = r.height() / 281.0;
  p.setPen(QPen(kEdge, 1));
  p.setBrush(QColor(0x14, 0x16, 0x19));
  p.drawRoundedRect(QRectF(24 * sx, 22 * sy, 234 * sx, 124 * sy), 8, 8);
  if (!(row.Value & 8)) {
    jogKey(p, QRectF(42 * sx, 153 * sy, 96 * sx, 88 * sy), Symbol::Cue, QStringLiteral("CUE"), row.Value & 1);
    jogKey(p, QRectF(144 * sx, 150 * sy, 97 * sx, 92 * sy), Symbol::Play, QStringLiteral("PLAY"), row.Value & 2);
  } else {
    // The effect view: the centre is empty, black, for the effect panel.
    p.setPen(QPen(kEdge, 1));
    p.setBrush(Qt::black);
    p.drawEllipse(c, radius * 0.8, radius * 0.8);
  }
  QFont font = controls::VbFont(QStringLiteral("Tahoma"), 8, true);
  font.setPixelSize(std::max(8, int(11 * sy)));
  p.setFont(font);
  p.setPen(kInk);
  // Deck 1: FX top left, Info bottom right, its number bottom left; deck 2 mirrored.
  const bool second = row.Value & 4;
  const QRectF info = second ? QRectF(2 * sx, 258 * sy, 40 * sx, 20 * sy) : QRectF(240 * sx, 258 * sy, 40 * sx, 20 * sy);
  const QRectF fx = second ? QRectF(236 * sx, 3 * sy, 44 * sx, 18 * sy) : QRectF(2 * sx, 3 * sy, 44 * sx, 18 * sy);
  const QRectF number = second ? QRectF(240 * sx, 258 * sy, 40 * sx, 20 * sy) : QRectF(2 * sx, 258 * sy, 40 * sx, 20 * sy);
  p.drawText(info, Qt::AlignCenter, QStringLiteral("Info"));
  p.setPen(kAccent);
  p.drawText(fx, Qt::AlignCenter, QStringLiteral("FX"));
  p.drawText(number, Qt::AlignCenter, second ? QStringLiteral("2") : QStringLiteral("1"));
}

// A menu's key with its caption; the pressed caption shifts as the key sinks.
void menuKey(QPainter& p, const QRectF& key, QString text, bool pressed) {
  int flags = Qt::AlignCenter;
  face(p, key, pressed);
  p.setFont(fittedFont(text, key.adjusted(6, 2, -6, -2), key.height() * 0.42, flags));
  p.setPen(pressed ? kAccent : kInk);
  p.drawText(key.translated(pressed ? 1 : 0, pressed ? 1 : 0), flags, text);
}

// A menu's title in the accent colour, underlined.
void menuTitle(QPainter& p, const QRectF& cell, QString text) {
  int flags = Qt::AlignCenter;
  p.setFont(fittedFont(text, cell.adjusted(4, 2, -4, -2), cell.height() * 0.45, flags));
  p.setPen(kAccent);
  p.drawText(cell, flags, text);
  p.setPen(QPen(kAccent.darker(200), 1));
  p.drawLine(QPointF(cell.left() + 6, cell.bottom() - 1), QPointF(cell.right() - 6, cell.bottom() - 1));
}

// A pop-up menu: rows of equal height, titles in the accent colour over
// the panel, items as keys; one item may be drawn pressed.
void menu(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.fillRect(r, QColor(0x1b, 0x1d, 0x20));
  p.setPen(QPen(kEdge, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  const QStringList rows = row.Caption.split(QLatin1Char('|'));
  const double h = (r.height() - 4) / std::max<qsizetype>(1, rows.size());
  for (int i = 0; i < rows.size(); ++i) {
    QString text = rows[i];
    const QRectF cell(r.left() + 3, r.top() + 2 + i * h, r.width() - 6, h);
    const bool title = text.startsWith(QLatin1Char('*'));
    if (title) text.remove(0, 1);
    if (text.trimmed().isEmpty()) continue;
    if (title) {
      menuTitle(p, cell, text);
      continue;
    }
    menuKey(p, cell.adjusted(2, 2, -2, -2), text, i == row.Value);
  }
}

// The Auto-DJ settings panel (176 x 230 at its design size). The window
// lays its text boxes, lists and check box at the right end of each row, so
// each title ends before its control; Ok lies under the panel's hot spot.
void autoDJSettings(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.fillRect(r, QColor(0x1b, 0x1d, 0x20));
  p.setPen(QPen(kEdge, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  const double sx = r.width() / 176.0, sy = r.height() / 230.0;
  const auto at = [&](double x, double y, double w, double h) { return QRectF(x * sx, y * sy, w * sx, h * sy); };
  menuTitle(p, at(3, 4, 170, 32), QStringLiteral("Auto-DJ Settings"));
  static const struct {
    const char* text;
    double top, width;
  } rows[] = {{"Fade song at", 47, 118}, {"Play next song at", 75, 118}, {"Crossfade speed", 101, 104},
              {"Pick From", 134, 62},    {"Grab", 167, 32},               {"Log Stats", 203, 74}};
  for (const auto& line : rows) {
    QString text = QString::fromLatin1(line.text);
    const QRectF box = at(8, line.top, line.width, 18);
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    p.setFont(fittedFont(text, box, 11 * sy, align));
    p.setPen(kInk);
    p.drawText(box, align, text);
  }
  menuKey(p, at(120, 194, 51, 27), QStringLiteral("Ok"), row.Value == 1);
}

void caption(QPainter& p, const QRectF& box, const QString& text, double pixels, const QColor& ink) {
  QString fitted = text;
  int flags = Qt::AlignCenter;
  p.setFont(fittedFont(fitted, box, pixels, flags));
  p.setPen(ink);
  p.drawText(box, flags, fitted);
}

// An effect's settings panel (175 x 116, the lowest rows hidden by its box).
void fxPanel(QPainter& p, const PictureRow& row, const QRectF& r) {
  p.fillRect(r, QColor(0x14, 0x16, 0x19));
  p.setPen(QPen(kEdge, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  const QRectF heading(r.left() + 6, r.top() + 4, r.width() - 12, 22);
  switch (row.Value) {
    case 0: {
      caption(p, heading, QStringLiteral("Peak Percentage"), 13, kAccent);
      const QRectF minus(6, 34, 32, 54), plus(138, 34, 32, 54), well(42, 36, 92, 50);
      p.setPen(QPen(kEdge, 1));
      p.setBrush(Qt::black);
      p.drawRoundedRect(well, 5, 5);
      face(p, minus, false);
      face(p, plus, false);
      DrawSymbol(p, Symbol::Minus, minus.adjusted(6, 16, -6, -16), kInk);
      DrawSymbol(p, Symbol::Plus, plus.adjusted(6, 16, -6, -16), kInk);
      break;
    }
    case 1:
    case 2: {
      caption(p, heading, QStringLiteral("Choose A Brake"), 13, kAccent);
      const QRectF manual(8, 28, 78, 67), automatic(89, 29, 78, 60);
      const bool lit = row.Value == 2;
      face(p, manual, lit);
      caption(p, manual.adjusted(4, 4, -4, -4), QStringLiteral("Manual Brake via Jog"), 12, lit ? kAccent : kInk);
      face(p, automatic, false);
      caption(p, QRectF(automatic.left() + 3, automatic.top() + 3, automatic.width() - 6, 28),
              QStringLiteral("Auto... Touch Here"), 11, kInk);
      break;
    }
    default: {
      caption(p, heading, QStringLiteral("Auto Brake"), 13, kAccent);
      const QRectF notice(10, 30, r.width() - 20, 60);
      p.setPen(QPen(kAccent.darker(150), 1));
      p.setBrush(Qt::black);
      p.drawRoundedRect(notice, 6, 6);
      caption(p, notice.adjusted(6, 4, -6, -4), QStringLiteral("Activated - braking..."), 14, QColor(0xff, 0xd0, 0x40));
      break;
    }
  }
}

// The question box: a black card with a bevelled accent edge, so the white
// question and the buttons stand out from the list behind.
void questionBox(QPainter& p, const QRectF& r) {
  p.fillRect(r, kEdge);
  const QRectF card = r.adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(QPen(kAccent, 2));
  p.setBrush(Qt::black);
  p.drawRoundedRect(card, 7, 7);
  p.setPen(QPen(kFaceTop, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 5, 5);
}

// The stand-by window: a yellow frame, a blue bar along the top, P1 and P2
// beside the decks' title panels with a divider between the decks, the blue
// return button pointing down with a yellow arrow up in the middle, and the
// framed message area headed "Messages".
void standbyFace(QPainter& p, const QRectF& r) {
  const QColor yellow(255, 220, 0), blue(0x1c, 0x4f, 0xb8);
  const double w = r.width(), h = r.height();
  p.fillRect(r, QColor(0x0c, 0x0d, 0x10));
  p.setPen(QPen(yellow, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(1, 1, -1, -1));
  p.fillRect(QRectF(3, 3, w - 6, 22), blue);
  QFont font = controls::VbFont(QStringLiteral("Tahoma"), 8, true);
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(8, 3, w - 16, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Velmora - Stand By"));
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(yellow);
  p.drawText(QRectF(6, 27, 30, 25), Qt::AlignCenter, QStringLiteral("P1"));
  p.drawText(QRectF(204, 27, 30, 25), Qt::AlignCenter, QStringLiteral("P2"));
  p.setPen(QPen(kFaceTop, 1));
  p.drawLine(QPointF(w / 2, 30), QPointF(w / 2, 84));
  // The return button, under the arrow's hot spot (169, 87, 63 x 25).
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawPolygon(QPolygonF({{166, 86}, {234, 86}, {200, 114}}));
  p.setBrush(yellow);
  p.drawPolygon(QPolygonF({{200, 88}, {192, 98}, {197, 98}, {197, 106}, {203, 106}, {203, 98}, {208, 98}}));
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(yellow);
  p.drawText(QRectF(14, 100, 120, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Messages"));
  p.setPen(QPen(yellow, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(9, 114, w - 18, h - 120), 6, 6);
}

// The logo: the caption's name in large yellow letters on a dark band,
// and the small line after its "|" under it, telling which window it heads.
void logo(QPainter& p, const PictureRow& row, const QRectF& r) {
  QLinearGradient band(r.topLeft(), r.bottomLeft());
  band.setColorAt(0, QColor(0x1a, 0x1d, 0x24));
  band.setColorAt(1, Qt::black);
  p.fillRect(r, band);
  QString caption = row.Caption.section(QLatin1Char('|'), 0, 0);
  int flags = Qt::AlignCenter;
  p.setFont(fittedFont(caption, r.adjusted(10, 4, -10, -14), r.height() * 0.62, flags));
  p.setPen(QColor(255, 220, 0));
  p.drawText(r.adjusted(10, 2, -10, -12), flags, caption);
  QFont small = controls::VbFont(QStringLiteral("Tahoma"), 8, false);
  small.setPixelSize(10);
  p.setFont(small);
  p.setPen(kInk);
  p.drawText(r.adjusted(10, 0, -10, -2), Qt::AlignHCenter | Qt::AlignBottom, row.Caption.section(QLatin1Char('|'), 1));
}

// Equal buttons stacked top to bottom, each with its caption; the chosen
// one shows the pressed, lit look.
void stack(QPainter& p, const PictureRow& row, const QRectF& r) {
  const QStringList names = row.Caption.split(QLatin1Char('|'));
  const double height = r.height() / std::max<qsizetype>(1, names.size());
  for (qsizetype i = 0; i < names.size(); ++i) {
    PictureRow one = row;
    one.Glyph = Symbol::None;
    one.Caption = names[i];
    one.Pressed = i == row.Value;
    button(p, one, QRectF(r.left() + 2, r.top() + i * height + 1, r.width() - 4, height - 2));
  }
}

}  // namespace

QRectF DrawKnobCap(QPainter& p, const QRectF& r) {
  const double d = std::min(r.width(), r.height()) * 0.9;
  const QRectF body(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
  QRadialGradient fill(body.center() - QPointF(d * 0.2, d * 0.25), d * 0.75);
  fill.setColorAt(0, kFaceTop.lighter(130));
  fill.setColorAt(1, kFaceBottom.darker(130));
  p.setPen(QPen(kEdge, 1));
  p.setBrush(fill);
  p.drawEllipse(body);
  return body;
}

QImage DrawPicture(const PictureRow& row) {
  const QSize size = row.Size.isValid() && !row.Size.isEmpty() ? row.Size : QSize(1, 1);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(size));
  switch (row.Glyph) {
    case Symbol::LedDigit: ledDigit(p, row, r); break;
    case Symbol::LedColon: ledColon(p, r); break;
    case Symbol::Lamp: lamp(p, row, r); break;
    case Symbol::Knob: knob(p, row, r); break;
    case Symbol::MeterBar: meterBar(p, r); break;
    case Symbol::MeterMask: meterMask(p, r); break;
    case Symbol::MeterSkin: meterSkin(p, r); break;
    case Symbol::ScrollFrame: scrollFrame(p, r); break;
    case Symbol::ScrollTrack: scrollTrack(p, r); break;
    case Symbol::ScrollThumb: scrollThumb(p, r); break;
    case Symbol::LedText: ledText(p, row, r); break;
    case Symbol::Ticker: ticker(p, row, r); break;
    case Symbol::Bracket: bracket(p, r); break;
    case Symbol::Jog: jog(p, row, r); break;
    case Symbol::Menu: menu(p, row, r); break;
    case Symbol::FxPanel: fxPanel(p, row, r); break;
    case Symbol::QuestionBox: questionBox(p, r); break;
    case Symbol::StandbyFace: standbyFace(p, r); break;
    case Symbol::AutoDJSettings: autoDJSettings(p, row, r); break;
    case Symbol::Logo: logo(p, row, r); break;
    case Symbol::FaderTrack: FaderTrack(p, row, r); break;
    case Symbol::FaderKnob: FaderKnob(p, r); break;
    case Symbol::Marker: Marker(p, row, r); break;
    case Symbol::VolumePanel: VolumePanel(p, row, r); break;
    case Symbol::LevelKnob: LevelKnob(p, row, r); break;
    case Symbol::BeatLights: beatLights(p, row, r); break;
    case Symbol::Stack: stack(p, row, r); break;
    default: button(p, row, r); break;
  }
  return image;
}

}  // namespace pictures
