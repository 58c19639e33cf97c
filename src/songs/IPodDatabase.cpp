/*
 * Reads the iPod's track list out of a byte view. Cursor turns each offset into an optional
 * little-endian value or UTF-16 text, and gives nothing past the end. ReadIPodDatabase follows the
 * headers to the list and calls ReadTrackRecord once per announced track, which hands each text
 * object to Store by its type. All steps advance one shared offset, and the first failure writes a
 * reason into damage and ends the walk, keeping the songs already read.
 */
#include "songs/IPodDatabase.h"

#include <cmath>
#include <optional>

namespace songs {
namespace {

// The smallest track item and data object the walk accepts: the values it
// reads lie in their first 48 and 24 bytes, and each must move it forward.
constexpr quint32 kTrackHeader = 48, kObjectHeader = 24, kTextAt = 40;

class Cursor {
 public:
  explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}
  // The value at `at`, or nothing past the end.
  std::optional<quint32> Long(qint64 at) const {
    // at + 4 is computed in 64 bits, so a negative offset or one near the end gives nothing
    // instead of reading outside the view.
    if (at < 0 || at + 4 > bytes_.size()) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
  }
  std::optional<QString> Text(qint64 at, quint32 length) const {
    if (at < 0 || at + qint64(length) > bytes_.size()) return std::nullopt;
    // length counts bytes; halving it gives UTF-16 units, so an odd final byte is dropped.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes_.data() + at), length / 2);
  }
  qint64 size() const { return bytes_.size(); }

 private:
  QByteArrayView bytes_;
};

void Store(iPodSong& song, quint32 type, const QString& text) {
  switch (type) {
    case 1: song.sTitle = text; break;
    case 2: song.sLocation = QString(text).replace(QLatin1Char(':'), QLatin1Char('/')); break;
    case 3: song.sAlbum = text; break;
    case 4: song.sArtist = text; break;
    case 5: song.sGenre = text; break;
    case 6: song.sFileType = text; break;
    default: break;  // other kinds of object are passed over
  }
}

// One track item at `at`; `at` ends after its last data object.
std::optional<iPodSong> ReadTrackRecord(const Cursor& db, qint64& at, QString& damage) {
  const auto header = db.Long(at + 4), objects = db.Long(at + 12), length = db.Long(at + 40), track = db.Long(at + 44);
  if (!header || !objects || !length || !track || *header < kTrackHeader) {
    damage = QStringLiteral("a track item is cut short or too small");
    return std::nullopt;
  }
  iPodSong song;
  song.sTime = IPodTime(*length);
  song.iTrackNumber = *track;
  // The header length is at least 48 here, so the offset always moves past the fields just read.
  at += *header;
  for (quint32 k = 0; k < *objects; ++k) {
    const auto total = db.Long(at + 8), type = db.Long(at + 12);
    // A total of at least 24 makes each object move the walk forward, and the object must end
    // inside the bytes.
    if (!total || !type || *total < kObjectHeader || at + qint64(*total) > db.size()) {
      damage = QStringLiteral("a data object is cut short or too small");
      return std::nullopt;
    }
    if (*type >= 1 && *type <= 6) {
      const auto bytes = db.Long(at + 28);
      // A missing length field becomes a missing text, so both cases end with the same reason.
      const std::optional<QString> text = bytes ? db.Text(at + kTextAt, *bytes) : std::nullopt;
      if (!text) {
        damage = QStringLiteral("a text runs past the end of the database");
        return std::nullopt;
      }
      Store(song, *type, *text);
    }
    at += *total;
  }
  return song;
}

}  // namespace

QString IPodTime(quint32 milliseconds) {
  // 185000 ms is 185 s, which gives 3 minutes and 5 seconds, "3:05"; 1500 ms is 1.5 s, a tie that
  // rounds to 2.
  const auto seconds = static_cast<qint64>(std::nearbyint(milliseconds / 1000.0));
  return QString::number(seconds / 60) + QLatin1Char(':') + QString::number(seconds % 60).rightJustified(2, u'0');
}

IPodDatabase ReadIPodDatabase(QByteArrayView bytes) {
  IPodDatabase result;
  const Cursor db(bytes);
  const auto h1 = db.Long(4);
  const auto h2 = h1 ? db.Long(qint64(*h1) + 4) : std::nullopt;
  // -1 marks a missing header. The lookups on the next line may still find bytes near offset 3,
  // but the check after them rejects the result anyway because h1 or h2 is empty.
  const qint64 list = h1 && h2 ? qint64(*h1) + *h2 : -1;
  const auto h3 = db.Long(list + 4), count = db.Long(list + 8);
  if (!h1 || !h2 || !h3 || !count) {
    result.damage = QStringLiteral("the database headers are cut short");
    return result;
  }
  qint64 at = list + *h3;
  for (quint32 i = 0; i < *count; ++i) {
    std::optional<iPodSong> song = ReadTrackRecord(db, at, result.damage);
    if (!song) return result;
    result.songs.push_back(std::move(*song));
  }
  // Set only after every announced track was read; any early return above leaves it false, with
  // damage naming the reason.
  result.complete = true;
  return result;
}

}  // namespace songs
