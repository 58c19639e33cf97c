#include "lists/ListText.h"

#include <algorithm>

namespace lists {
namespace {

bool BreaksLine(char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; }

// Room for the longest encoding of `units` UTF-16 units (3 bytes each).
char* Grow(QByteArray& utf8, qsizetype units) {
  const qsizetype used = utf8.size();
  utf8.resize(used + 3 * units);
  return utf8.data() + used;
}

}  // namespace

QString LineSafe(QString value) {
  const auto first = std::find_if(value.cbegin(), value.cend(), [](QChar c) { return BreaksLine(c.unicode()); });
  if (first == value.cend()) return value;  // the common case: no copy
  for (qsizetype i = first - value.cbegin(); i < value.size(); ++i)
    if (BreaksLine(value[i].unicode())) value[i] = u' ';
  return value;
}

void AppendLineSafeUtf8(QByteArray& utf8, QStringView value) {
  char* out = Grow(utf8, value.size());
  const char16_t* in = value.utf16();
  const char16_t* const end = in + value.size();
  while (in != end) {
    const char32_t c = *in++;
    if (c < 0x80) {
      *out++ = BreaksLine(c) ? ' ' : static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (QChar::isHighSurrogate(c) && in != end && QChar::isLowSurrogate(*in)) {
      // Two units give four bytes: within the room of six.
      const char32_t code = QChar::surrogateToUcs4(static_cast<char16_t>(c), *in++);
      *out++ = static_cast<char>(0xF0 | (code >> 18));
      *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (QChar::isSurrogate(c)) {
      *out++ = '?';
    } else {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  utf8.truncate(out - utf8.constData());
}

}  // namespace lists
