// The measure is the sum of the characters' advances in the measuring font
// with kerning off, so that a line's width grows by one character's advance
// at a time and the crop and the wrap measure a growing text in one pass
// instead of measuring every prefix again (a 2,000-character message would
// otherwise cost millions of glyph look-ups).
#include "player/ticker/TextFitting.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <vector>

#include "frame/Trap.h"
#include "platform/controls/Twips.h"
#include "platform/controls/VbFont.h"

namespace player::ticker {
namespace {

// Character positions are 16-bit: longer texts are beyond the procedures.
constexpr qsizetype kMaxPosition = 32767;

void CheckLength(const QString& text) {
  if (text.size() > kMaxPosition) throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow"));
}

// Arial 14.25 pt is 19 pixels at the 15 twips a pixel the window uses.
const QFontMetricsF& Metrics() {
  static const QFontMetricsF metrics = [] {
    QFont font = controls::VbFont(QStringLiteral("Arial"), 14.25, false);
    font.setPixelSize(19);
    font.setKerning(false);
    return QFontMetricsF(font);
  }();
  return metrics;
}

bool IsBreak(QChar c) { return c == QChar(13) || c == QChar(10); }

// The advance of one UTF-16 unit in twips; a surrogate pair is measured on
// its high half and its low half adds nothing.
float Advance(const QString& text, qsizetype i) {
  static QHash<char16_t, float> cache;
  const QChar c = text.at(i);
  if (IsBreak(c) || c.isLowSurrogate()) return 0.0f;
  if (c.isHighSurrogate() && i + 1 < text.size())
    return static_cast<float>(Metrics().horizontalAdvance(text.mid(i, 2)) * controls::kTwipsPerPixel);
  auto found = cache.find(c.unicode());
  if (found == cache.end())
    found = cache.insert(c.unicode(), static_cast<float>(Metrics().horizontalAdvance(c) * controls::kTwipsPerPixel));
  return *found;
}

// The wrap's working text, its lines' widths kept as it grows and breaks.
class Wrapper {
 public:
  explicit Wrapper(float width) : width_(width) {}

  void Append(const QString& source, qsizetype i) {
    const QChar c = source.at(i);
    text_.append(c);
    // Each CR and each LF starts a line; the empty line between the two of
    // a pair measures nothing, so the widest line is the same.
    if (IsBreak(c)) {
      newLine(text_.size());
    } else {
      lines_.back().width += Advance(source, i);
      if (c == QChar(' ')) spaces_.push_back(text_.size() - 1);
    }
    if (!stuck_ && widest() <= width_) return;
    breakLastSpace();
  }

  QString Text() && { return std::move(text_); }

 private:
  struct Line {
    qsizetype start;
    float width;
  };

  void newLine(qsizetype start) { lines_.push_back({start, 0.0f}); }
  float widest() const {
    float most = 0.0f;
    for (const Line& line : lines_) most = std::max(most, line.width);
    return most;
  }

  // The first space met scanning back from the end becomes a lone CR, which
  // splits the line that held it in two.
  void breakLastSpace() {
    if (!spaces_.empty()) {
      const qsizetype pos = spaces_.back();
      spaces_.pop_back();
      text_[pos] = QChar(13);
      auto line = std::upper_bound(lines_.begin(), lines_.end(), pos,
                                   [](qsizetype p, const Line& l) { return p < l.start; }) - 1;
      const qsizetype end = line + 1 == lines_.end() ? text_.size() : (line + 1)->start;
      line->width = widthOf(line->start, pos);
      const Line tail{pos + 1, widthOf(pos + 1, end)};
      lines_.insert(line + 1, tail);
    }
    // A line too wide that holds no space can never be broken or narrowed:
    // from then on the text stays too wide and every space breaks as it comes.
    if (!stuck_)
      for (qsizetype l = 0; l < static_cast<qsizetype>(lines_.size()); ++l)
        if (lines_[l].width > width_ && !hasSpace(l)) stuck_ = true;
  }

  bool hasSpace(qsizetype l) const {
    const qsizetype start = lines_[l].start;
    const qsizetype end = l + 1 == static_cast<qsizetype>(lines_.size()) ? text_.size() : lines_[l + 1].start;
    auto found = std::lower_bound(spaces_.begin(), spaces_.end(), start);
    return found != spaces_.end() && *found < end;
  }

  float widthOf(qsizetype from, qsizetype to) const {
    float sum = 0.0f;
    for (qsizetype i = from; i < to; ++i) sum += Advance(text_, i);
    return sum;
  }

  float width_;
  QString text_;
  std::vector<Line> lines_{{0, 0.0f}};
  std::vector<qsizetype> spaces_;  // positions of the spaces not yet broken, rising
  bool stuck_ = false;
};

}  // namespace

float MeasureMessage(const QString& text) {
  float widest = 0.0f, line = 0.0f;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsBreak(text.at(i))) {
      line = 0.0f;
      continue;
    }
    line += Advance(text, i);
    widest = std::max(widest, line);
  }
  return widest;
}

bool CheckMessLineLen(const QString& sMessLine, int iWidth) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CheckMessLineLen")};
  bool result = false;
  t.step([&] { result = MeasureMessage(sMessLine) >= static_cast<float>(iWidth); });
  return result;
}

QString CropMessLine(const QString& sLine, int iWidth) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CropMessLine")};
  QString result;
  t.step([&] {
    CheckLength(sLine);
    float widest = 0.0f, line = 0.0f;
    for (qsizetype i = 0; i < sLine.size(); ++i) {
      line = IsBreak(sLine.at(i)) ? 0.0f : line + Advance(sLine, i);
      widest = std::max(widest, line);
      if (widest < static_cast<float>(iWidth)) continue;
      result = sLine.left(i + 1);
      // The last three characters become dots; a text of one or two
      // characters has only those to change.
      for (qsizetype j = std::max<qsizetype>(0, i - 2); j <= i; ++j) result[j] = QChar('.');
      return;
    }
  });
  return result;
}

QString WordWrapMessage(const QString& sMessage, int iWidth) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("WordWrapMessage")};
  QString result;
  t.step([&] {
    CheckLength(sMessage);
    const float width = static_cast<float>(iWidth);
    if (MeasureMessage(sMessage) <= width) {
      result = sMessage;
      return;
    }
    Wrapper wrapper(width);
    for (qsizetype i = 0; i < sMessage.size(); ++i) wrapper.Append(sMessage, i);
    result = std::move(wrapper).Text();
  });
  return result;
}

}  // namespace player::ticker
