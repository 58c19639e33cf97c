#include "frame/TextDecoding.h"

#include <QStringDecoder>
#include <utility>

namespace frame {
namespace {

// 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
  }
  return text;
}

QString DecodeText(const QByteArray& bytes) {
  // A file saved as UTF-16 by an editor starts with its byte-order mark.
  for (const auto& [mark, encoding] : {std::pair{"\xFF\xFE", QStringDecoder::Utf16LE},
                                       std::pair{"\xFE\xFF", QStringDecoder::Utf16BE}})
    if (bytes.startsWith(mark)) return QStringDecoder(encoding, QStringDecoder::Flag::Stateless).decode(bytes.sliced(2));
  const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(body);
  if (!utf8.hasError()) return text;
  // One line that is not UTF-8 (a row added by an older program) must not
  // turn every other line into Windows-1252 mojibake: each line is read in
  // the encoding it is valid in.
  text.clear();
  text.reserve(body.size());
  for (qsizetype start = 0; start < body.size();) {
    const qsizetype newline = body.indexOf('\n', start);
    const qsizetype end = newline < 0 ? body.size() : newline + 1;
    const QByteArrayView line = body.sliced(start, end - start);
    QStringDecoder lineDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = lineDecoder.decode(line);
    text += lineDecoder.hasError() ? DecodeWindows1252(line.toByteArray()) : decoded;
    start = end;
  }
  return text;
}

}  // namespace frame
