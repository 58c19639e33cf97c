/*
 * Encodes text as Windows-1252 by inverting the shared decoder's table, which is built once from
 * all 256 byte values, so that encoding and decoding agree; decoding passes straight to that
 * decoder.
 */
#include "songs/Windows1252.h"

#include "frame/TextDecoding.h"

namespace songs {

QByteArray EncodeWindows1252(const QString& text) {
  // Decoding all 256 bytes once gives the table to invert.
  static const QString table = [] {
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
    return frame::DecodeWindows1252(all);
  }();
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() < 0x100)) {
      bytes.append(static_cast<char>(c.unicode()));
      continue;
    }
    // Only the bytes 0x80 to 0x9F need the table; a character not found there becomes one "?"
    // byte.
    const qsizetype at = table.indexOf(c, 0x80);
    bytes.append(at >= 0x80 && at < 0xA0 ? static_cast<char>(at) : '?');
  }
  return bytes;
}

QString DecodeWindows1252(const QByteArray& bytes) { return frame::DecodeWindows1252(bytes); }

}  // namespace songs
