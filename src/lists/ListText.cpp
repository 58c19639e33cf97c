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
  // Units below 0x0E wrap round to the top: one unsigned compare finds
  // both ends. A lane is all ones where true.
  const auto outside = units - 0x0E > 0x7F - 0x0E;
  std::uint64_t words[sizeof(Units) / 8];
  std::memcpy(words, &outside, sizeof words);
  for (std::uint64_t word : words)
    if (word != 0) return false;
  const Bytes bytes = __builtin_convertvector(units, Bytes);
  std::memcpy(out, &bytes, sizeof bytes);
  return true;
}

// Writes a whole value of `size` units as as many bytes when every unit is
// plain ASCII from 0x0E on, eight at a time (four for a value of four to
// seven), the last group overlapping the one before it rather than leaving
// a tail to go one unit at a time: fields are short. Returns false when a
// unit is not plain, having written part of the value at most.
bool CopyPlainValue(const char16_t* in, qsizetype size, char* out) {
  if (size >= 8) {
    for (qsizetype at = 0; at < size - 8; at += 8)
      if (!CopyPlainAscii<Units8, Bytes8>(in + at, out + at)) return false;
    return CopyPlainAscii<Units8, Bytes8>(in + size - 8, out + size - 8);
  }
  if (size >= 4)
    return CopyPlainAscii<Units4, Bytes4>(in, out) && CopyPlainAscii<Units4, Bytes4>(in + size - 4, out + size - 4);
  for (qsizetype at = 0; at < size; ++at) {
    if (in[at] < 0x0E || in[at] > 0x7F) return false;
    out[at] = static_cast<char>(in[at]);
  }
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
  // Lists are mostly plain ASCII: such a value is copied whole. Any other
  // goes eight units at a time where they are plain, a code point at a
  // time elsewhere.
  if (CopyPlainValue(in, value.size(), out)) return out + value.size();
  const char16_t* const end = in + value.size();
  while (end - in >= 8) {
    if (CopyPlainAscii<Units8, Bytes8>(in, out)) {
      in += 8;
      out += 8;
    } else {
      for (const char16_t* group = in + 8; in < group;) out = WriteOne(out, in, end);
    }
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
