#include "songs/OggCommentPacket.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <algorithm>
#include <map>
#include <optional>

namespace songs {
namespace {

const QByteArray kCapture = QByteArrayLiteral("OggS");
const QByteArray kIdentification = QByteArray("\x01vorbis", 7);
const QByteArray kCommentHeader = QByteArray("\x03vorbis", 7);
constexpr int kPageHeader = 27;
constexpr char kBeginningOfStream = 0x02;
constexpr qint64 kScanChunk = 64 * 1024;

quint32 le32(const QByteArray& bytes, qint64 at) {
  quint32 n = 0;
  for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(bytes[at + i]);
  return n;
}

// Moves `file` to the next capture pattern at or after its position; false at
// the end of the file. Junk before the first page, or a damaged page, is
// stepped over this way.
bool seekCapture(QIODevice& file) {
  for (;;) {
    const qint64 start = file.pos();
    const QByteArray chunk = file.read(kScanChunk);
    if (chunk.size() < kCapture.size()) return false;
    const qsizetype found = chunk.indexOf(kCapture);
    if (found >= 0) return file.seek(start + found);
    // The last three bytes may begin a pattern that straddles the chunks.
    if (!file.seek(start + chunk.size() - (kCapture.size() - 1))) return false;
  }
}

struct Page {
  qint64 start = 0;
  char flags = 0;
  quint32 serial = 0;
  QByteArray lacing;
  qint64 bodyStart = 0;
  qint64 bodySize = 0;
};

// The page header at the file's position (after stepping over anything that
// is not one); nothing at the end of the file. Leaves the file at the body.
std::optional<Page> readPageHeader(QIODevice& file) {
  for (;;) {
    if (!seekCapture(file)) return std::nullopt;
    const qint64 at = file.pos();
    const QByteArray header = file.read(kPageHeader);
    if (header.size() < kPageHeader) return std::nullopt;
    if (header[4] != 0) {  // not a page of Ogg version 0: look further
      if (!file.seek(at + 1)) return std::nullopt;
      continue;
    }
    Page page;
    page.start = at;
    page.flags = header[5];
    page.serial = le32(header, 14);
    page.lacing = file.read(static_cast<unsigned char>(header[26]));
    for (char segment : page.lacing) page.bodySize += static_cast<unsigned char>(segment);
    page.bodyStart = file.pos();
    return page;
  }
}

// Adds the bytes of `file` from `from` to `to` to `hash`, leaving the file
// where it was.
void AddBytes(QCryptographicHash& hash, QIODevice& file, qint64 from, qint64 to) {
  const qint64 back = file.pos();
  for (file.seek(from); from < to;) {
    const QByteArray chunk = file.read(std::min(to - from, kScanChunk));
    if (chunk.isEmpty()) break;
    hash.addData(chunk);
    from += chunk.size();
  }
  file.seek(back);
}

}  // namespace

OggComments ReadOggComments(QIODevice& file) {
  OggComments result;
  auto fail = [&](OggCommentFailure failure) {
    result.failure = failure;
    return result;
  };
  std::optional<quint32> vorbisSerial;
  int packetIndex = 0;  // of the Vorbis stream: 0 identification, 1 comments
  QByteArray packet;
  // Every page moves the file on by at least its header, so the walk ends.
  while (const std::optional<Page> page = readPageHeader(file)) {
    const QByteArray body = file.read(page->bodySize);
    if (body.size() < page->bodySize) break;  // the file ends inside this page
    if (!vorbisSerial) {
      // Streams begin with their first pages together; a Vorbis stream
      // after them does not exist.
      if (!(page->flags & kBeginningOfStream)) return fail(OggCommentFailure::NotFound);
      if (!body.startsWith(kIdentification)) continue;
      vorbisSerial = page->serial;
    } else if (page->serial != *vorbisSerial) {
      continue;
    }
    qint64 offset = 0;
    for (char lacingValue : page->lacing) {
      const int segment = static_cast<unsigned char>(lacingValue);
      if (packetIndex == 1) {
        packet += body.mid(offset, segment);
        if (packet.size() > kMaxCommentPacket) return fail(OggCommentFailure::Reading);
      }
      offset += segment;
      if (segment == 255) continue;
      if (packetIndex == 1) return ParseVorbisCommentPacket(packet);
      ++packetIndex;
    }
  }
  return fail(packetIndex == 1 ? OggCommentFailure::NotClosed : OggCommentFailure::NotFound);
}

OggComments ParseVorbisCommentPacket(const QByteArray& packet) {
  OggComments result;
  auto fail = [&](OggCommentFailure failure) {
    result.failure = failure;
    result.vendor.clear();
    result.comments.clear();
    return result;
  };
  if (!packet.startsWith(kCommentHeader)) return fail(OggCommentFailure::NotFound);
  const qint64 size = packet.size();
  qint64 at = kCommentHeader.size();
  // A length field and the bytes it counts, both inside the packet.
  auto take = [&](QByteArray* into) {
    if (at + 4 > size) return false;
    const qint64 length = le32(packet, at);
    at += 4;
    if (length > size - at) return false;
    *into = packet.mid(at, length);
    at += length;
    return true;
  };
  if (!take(&result.vendor) || at + 4 > size) return fail(OggCommentFailure::Reading);
  const quint32 count = le32(packet, at);
  at += 4;
  for (quint32 i = 0; i < count; ++i) {
    QByteArray text;
    if (!take(&text)) return fail(OggCommentFailure::Reading);
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) continue;  // not a NAME=value comment
    result.comments.append({text.left(equals), text.mid(equals + 1)});
  }
  if (at >= size || !(packet[at] & 1)) return fail(OggCommentFailure::NotClosed);
  return result;
}

QByteArray DigestBesideComments(QIODevice& file) {
  constexpr auto kHash = QCryptographicHash::Sha256;
  // Each stream's packets in their order, one digest a packet; the packet
  // being gathered, and whether the file ends inside it.
  struct Stream {
    QCryptographicHash packets{kHash};
    QCryptographicHash packet{kHash};
    qint64 count = 0;
    bool open = false;
  };
  std::map<quint32, Stream> streams;
  std::optional<quint32> vorbisSerial;  // the stream whose comment header a rewrite replaces
  QCryptographicHash outside(kHash);
  qint64 end = file.pos();  // where the last whole page ended
  while (const std::optional<Page> page = readPageHeader(file)) {
    const QByteArray body = file.read(page->bodySize);
    if (body.size() < page->bodySize) break;  // the file ends inside this page
    AddBytes(outside, file, end, page->start);
    end = file.pos();
    if (!vorbisSerial && (page->flags & kBeginningOfStream) && body.startsWith(kIdentification))
      vorbisSerial = page->serial;
    Stream& stream = streams[page->serial];
    const bool commented = vorbisSerial == page->serial;
    qint64 offset = 0;
    for (char lacingValue : page->lacing) {
      const int segment = static_cast<unsigned char>(lacingValue);
      const bool comments = commented && stream.count == 1;
      if (!comments) stream.packet.addData(QByteArrayView(body).sliced(offset, segment));
      offset += segment;
      stream.open = segment == 255;
      if (stream.open) continue;
      if (!comments) stream.packets.addData(stream.packet.result());
      stream.packet.reset();
      ++stream.count;
    }
  }
  AddBytes(outside, file, end, file.size());
  QCryptographicHash digest(kHash);
  for (const auto& [serial, stream] : streams) {
    digest.addData(QByteArray::number(serial) + (stream.open ? " cut " : " whole "));
    digest.addData(stream.packets.result());
    if (stream.open) digest.addData(stream.packet.result());
  }
  digest.addData(outside.result());
  return digest.result();
}

}  // namespace songs
