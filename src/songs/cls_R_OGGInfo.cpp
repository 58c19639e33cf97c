#include "songs/cls_R_OGGInfo.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <optional>

#include "songs/clsMP3.h"
#include "songs/Windows1252.h"

namespace songs {
namespace {

constexpr qint64 kBlock = 2048;

// A failed read: its message for Error.
struct ReadFailure {
  const char* message;
};
constexpr ReadFailure kOpening{"Error opening file! Not found? Already in use, perhaps?"};
constexpr ReadFailure kProcessing{"Error processing file. Ouchage."};
constexpr ReadFailure kNotFound{"Vorbis header not found?!"};
constexpr ReadFailure kNotClosed{"Vorbis header not closed!"};
constexpr ReadFailure kNoFields{"I found a vorbis header, but no tag information seems to exist.."};

// The comment header's packet mark, with the first byte of a vendor-string
// length of 29 or 32: the only vendor strings this reader knows.
const QByteArray kMark29 = QByteArray("\x03vorbis\x1d", 8);
const QByteArray kMark32 = QByteArray("\x03vorbis ", 8);
const QByteArray kSetupMark = QByteArray("\x05vorbis", 7);
const QByteArray kHeaderEnd = QByteArray("\x01\x05vorbis", 8);
const QByteArray kThreeNuls = QByteArray(3, '\0');

// The leading number of `text` (blanks, a sign, digits, a fraction, an
// exponent), 0 when there is none.
double leadingNumber(const QByteArray& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const qsizetype start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  auto digits = [&] {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  };
  digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits();
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    const qsizetype mantissaEnd = i++;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const qsizetype exponentStart = i;
    digits();
    if (i == exponentStart) i = mantissaEnd;
  }
  bool ok = false;
  const double value = text.mid(start, i - start).toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0;
}

// The position of the comment header's mark: the file is read in blocks,
// and the earlier of the two marks in the first block holding one counts.
qint64 findHeaderMark(QFile& file) {
  for (qint64 blockStart = 0;; blockStart += kBlock) {
    const QByteArray block = file.read(kBlock);
    if (block.isEmpty()) throw kNotFound;
    const qsizetype a = block.indexOf(kMark29), b = block.indexOf(kMark32);
    if (a >= 0 || b >= 0) return blockStart + (a < 0 ? b : b < 0 ? a : std::min(a, b));
  }
}

}  // namespace

void cls_R_OGGInfo::SetFilePath(const QString& sFilePath) {
  filePath_ = sFilePath;
  SplitFilePath(filePath_, path_, fileName_);
}

QString cls_R_OGGInfo::tagText(const QString& field) const {
  if (!tagPresent_) return QString();
  qsizetype from = 0, to = field.size();
  while (from < to && field[from] == QChar(' ')) ++from;
  while (to > from && field[to - 1] == QChar(' ')) --to;
  return field.mid(from, to - from);
}

void cls_R_OGGInfo::clearFields() {
  title_.clear();
  artist_.clear();
  album_.clear();
  genre_.clear();
  fileDate_.clear();
  comment_.clear();
  trackNumber_ = 0;
  tagPresent_ = false;
}

int cls_R_OGGInfo::ReadOGGInfo() {
  if (filePath_.isEmpty() || !QFileInfo::exists(filePath_)) {
    clearFields();
    return -1;
  }
  ReadTag(filePath_);
  return 0;
}

void cls_R_OGGInfo::ReadTag(const QString& fileName) {
  clearFields();
  error_.clear();
  try {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw kOpening;
    const qint64 mark = findHeaderMark(file);
    if (!file.seek(mark)) throw kProcessing;
    const QByteArray block = file.read(kBlock);
    file.close();
    if (block.indexOf(kSetupMark, 6) < 0) throw kNotClosed;

    bool found = false;
    for (const char* name : {"TITLE=", "ARTIST=", "COMMENT=", "ALBUM=", "DATE=", "TRACKNUMBER=", "GENRE=",
                             "ENCODED_USING="}) {
      const qsizetype p = block.indexOf(name);
      if (p < 0) continue;
      found = true;
      const qsizetype start = p + qstrlen(name);
      // The value ends before the next comment's length (whose three high
      // bytes are NUL for a comment under 256 bytes), or at the framing byte.
      const qsizetype nuls = block.indexOf(kThreeNuls, p), headerEnd = block.indexOf(kHeaderEnd, p);
      std::optional<qsizetype> end;
      if (nuls >= 0) end = nuls - 1;
      if (headerEnd >= 0 && (!end || headerEnd < *end)) end = headerEnd;
      if (!end || *end < start) throw kProcessing;
      const QByteArray value = block.mid(start, *end - start);
      const QString text = DecodeWindows1252(value);
      switch (name[0]) {
        case 'T':
          if (name[1] == 'I') {
            title_ = text;
          } else {
            const double track = std::nearbyint(leadingNumber(value));
            if (track < std::numeric_limits<qint16>::min() || track > std::numeric_limits<qint16>::max())
              throw kProcessing;
            trackNumber_ = static_cast<qint16>(track);
          }
          break;
        case 'A': (name[1] == 'R' ? artist_ : album_) = text; break;
        case 'C': comment_ = text; break;
        case 'D': fileDate_ = text; break;
        case 'G': genre_ = text; break;
        default: break;  // ENCODED_USING= only counts as a field found
      }
    }
    if (!found) throw kNoFields;
    tagPresent_ = true;
  } catch (const ReadFailure& failure) {
    clearFields();
    error_ = QStringLiteral("ERR:") + QString::fromLatin1(failure.message);
  }
}

}  // namespace songs
