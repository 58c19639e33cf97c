#include "lists/ListText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lists {
namespace {

bool BreaksLine(char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; }

// U+FEFF at the start of a file reads as its byte-order mark and is dropped,
// so the first value of a list would change at each save: it is written as a
// space, like the characters that break a line.
constexpr char16_t kByteOrderMark = 0xFEFF;
bool WrittenAsSpace(char16_t c) { return BreaksLine(c) || c == kByteOrderMark; }

// Eight and four UTF-16 units as vectors, and as many bytes (GCC and Clang
// make SSE2 or NEON operations of them).
using Units8 = std::uint16_t __attribute__((vector_size(16)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Units4 = std::uint16_t __attribute__((vector_size(8)));
using Bytes4 = std::uint8_t __attribute__((vector_size(4)));

// Writes the units at `in` as as many bytes at `out` when they are all
// plain ASCII from 0x0E on: nothing to encode and no TAB, LF or CR (all
// below 0x0E) to replace. Returns false, having written nothing, otherwise.
template <class Units, class Bytes>
bool CopyPlainAscii(const char16_t* in, char* out) {
  Units units;
  std::memcpy(&units, in, sizeof units);
  const auto outside = (units < 0x0E) | (units > 0x7F);  // a lane is all ones where true
  std::uint64_t words[sizeof(Units) / 8];
  std::memcpy(words, &outside, sizeof words);
  for (std::uint64_t word : words)
    if (word != 0) return false;
  const Bytes bytes = __builtin_convertvector(units, Bytes);
  std::memcpy(out, &bytes, sizeof bytes);
  return true;
}

// One code point from `in`, line-safe; returns the end of what it wrote.
char* WriteOne(char* out, const char16_t*& in, const char16_t* end) {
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
  } else if (c == kByteOrderMark) {
    *out++ = ' ';
  } else {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

QString LineSafe(QString value) {
  const auto first = std::find_if(value.cbegin(), value.cend(), [](QChar c) { return WrittenAsSpace(c.unicode()); });
  if (first == value.cend()) return value;  // the common case: no copy
  for (qsizetype i = first - value.cbegin(); i < value.size(); ++i)
    if (WrittenAsSpace(value[i].unicode())) value[i] = u' ';
  return value;
}

char* WriteLineSafeUtf8(char* out, QStringView value) {
  const char16_t* in = value.utf16();
  const char16_t* const end = in + value.size();
  // Lists are mostly plain ASCII: eight units at a time become eight bytes,
  // and only a group holding anything else goes a code point at a time. Four
  // more at once before the last few: fields are short.
  while (end - in >= 8) {
    if (CopyPlainAscii<Units8, Bytes8>(in, out)) {
      in += 8;
      out += 8;
    } else {
      for (const char16_t* group = in + 8; in < group;) out = WriteOne(out, in, end);
    }
  }
  if (end - in >= 4 && CopyPlainAscii<Units4, Bytes4>(in, out)) {
    in += 4;
    out += 4;
  }
  while (in != end) out = WriteOne(out, in, end);
  return out;
}

void AppendLineSafeUtf8(QByteArray& utf8, QStringView value) {
  const qsizetype used = utf8.size();
  utf8.resize(used + 3 * value.size());
  char* const end = WriteLineSafeUtf8(utf8.data() + used, value);
  utf8.truncate(end - utf8.constData());
}

}  // namespace lists
