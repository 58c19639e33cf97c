/*
 * Reads an Ogg file's Vorbis comments into tag fields. ReadOGGInfo checks that the path exists and
 * hands it to ReadTag, which lets ReadOggComments parse the comment header and turns each failure
 * it reports into a thrown ReadFailure; the catch clears the fields and stores "ERR:" plus the
 * message in error_. tagText yields nothing until a read has found a field.
 */
#include "songs/cls_R_OGGInfo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/TextDecoding.h"
#include "platform/RegularFile.h"
#include "songs/OggCommentPacket.h"
#include "songs/TagLength.h"
#include "songs/clsMP3.h"

namespace songs {
namespace {

// A failed read: its message for Error.
struct ReadFailure {
  // ReadTag's catch tells one failure from another by this pointer, so a thrown copy still matches
  // its constant.
  const char* message;
};
constexpr ReadFailure kOpening{"Error opening file! Not found? Already in use, perhaps?"};
constexpr ReadFailure kProcessing{"Error processing file. Ouchage."};
constexpr ReadFailure kNotFound{"Vorbis header not found?!"};
constexpr ReadFailure kNotClosed{"Vorbis header not closed!"};
constexpr ReadFailure kNoFields{"I found a vorbis header, but no tag information seems to exist.."};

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
    // An E without exponent digits is left out: "3e" reads as 3, and "2E+" as 2.
    if (i == exponentStart) i = mantissaEnd;
  }
  bool ok = false;
  const double value = text.mid(start, i - start).toDouble(&ok);
  // Text without digits, such as "-" or "abc", reads as 0, and so does a value beyond double range
  // such as "1e999".
  return ok && std::isfinite(value) ? value : 0;
}

}  // namespace

void cls_R_OGGInfo::SetFilePath(const QString& sFilePath) {
  filePath_ = sFilePath;
  SplitFilePath(filePath_, path_, fileName_);
}

// Only the space character is trimmed; tabs stay in the text.
QString cls_R_OGGInfo::tagText(const QString& field) const {
  if (!tagPresent_) return QString();
  qsizetype from = 0, to = field.size();
  while (from < to && field[from] == QChar(' ')) ++from;
  while (to > from && field[to - 1] == QChar(' ')) --to;
  return field.mid(from, to - from);
}

// Neither error_ nor commentsComplete_ is touched here; each caller sets those itself.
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
    commentsComplete_ = false;
    return -1;
  }
  ReadTag(filePath_);
  return 0;
}

void cls_R_OGGInfo::ReadTag(const QString& fileName) {
  clearFields();
  error_.clear();
  commentsComplete_ = false;
  try {
    QFile file;
    if (!platform::OpenRegularFile(file, fileName)) throw kOpening;
    const OggComments header = ReadOggComments(file);
    file.close();
    switch (header.failure) {
      case OggCommentFailure::None: break;
      case OggCommentFailure::Reading: throw kProcessing;
      case OggCommentFailure::NotFound: throw kNotFound;
      case OggCommentFailure::NotClosed: throw kNotClosed;
    }
    // Set only once the header was read whole; a later throw takes it back unless the throw is the
    // one for no field found.
    commentsComplete_ = true;

    // A listed name counts even when its value is empty, and ENCODED_USING alone is enough to mark
    // the tag present.
    bool found = false;
    for (const char* name : {"TITLE", "ARTIST", "COMMENT", "ALBUM", "DATE", "TRACKNUMBER", "GENRE", "ENCODED_USING"}) {
      // Names are compared in any letter case, as Vorbis comments define
      // them; the first comment of a name counts.
      const auto comment = std::find_if(header.comments.begin(), header.comments.end(), [&](const VorbisComment& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (comment == header.comments.end()) continue;
      found = true;
      const QString text = CroppedTagText(frame::DecodeText(comment->value));
      // The names are told apart by their first letter, and TITLE from TRACKNUMBER and ARTIST from
      // ALBUM by the second.
      switch (name[0]) {
        case 'T':
          if (name[1] == 'I') {
            title_ = text;
          } else {
            // The track comes from the raw bytes, not the decoded or cropped text, rounded to the
            // nearest whole number (halves to even in the default rounding mode): "7/12" gives 7,
            // "2.5" gives 2, and "40000" fails the whole read.
            const double track = std::nearbyint(leadingNumber(comment->value));
            if (track < std::numeric_limits<qint16>::min() || track > std::numeric_limits<qint16>::max())
              throw kProcessing;
            trackNumber_ = static_cast<qint16>(track);
          }
          break;
        case 'A': (name[1] == 'R' ? artist_ : album_) = text; break;
        case 'C': comment_ = text; break;
        case 'D': fileDate_ = text; break;
        case 'G': genre_ = text; break;
        default: break;  // ENCODED_USING only counts as a field found
      }
    }
    if (!found) throw kNoFields;
    tagPresent_ = true;
  } catch (const ReadFailure& failure) {
    // A header without any of the fields is still known whole; after any
    // other failure its contents are not.
    if (failure.message != kNoFields.message) commentsComplete_ = false;
    clearFields();
    error_ = QStringLiteral("ERR:") + QString::fromLatin1(failure.message);
  }
}

}  // namespace songs
