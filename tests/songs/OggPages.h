// Hand-made Ogg Vorbis streams for the reader's tests: an identification
// packet on a page of its own, then the given packets laced over pages of at
// most `segmentsPerPage` segments, so that a packet can continue over pages.
#pragma once
#include <QByteArray>
#include <QList>

namespace songs_test {

inline QByteArray Le32(quint32 n) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = char((n >> (8 * i)) & 0xFF);
  return b;
}

// A comment header: packet type 3, "vorbis", the vendor string with its
// length, the comments each with its length (low byte first), the framing byte.
inline QByteArray CommentPacket(const QByteArray& vendor, const QList<QByteArray>& comments) {
  QByteArray h = QByteArray("\x03vorbis", 7) + Le32(vendor.size()) + vendor + Le32(comments.size());
  for (const QByteArray& c : comments) h += Le32(c.size()) + c;
  return h + '\x01';
}

inline QByteArray OggPage(char flags, quint32 serial, quint32 sequence, const QByteArray& lacing,
                          const QByteArray& body) {
  return QByteArray("OggS\0", 5) + flags + QByteArray(8, '\0') + Le32(serial) + Le32(sequence) +
         QByteArray(4, '\0') + char(lacing.size()) + lacing + body;
}

inline QByteArray OggStream(const QList<QByteArray>& packets, int segmentsPerPage = 255, quint32 serial = 77) {
  const QByteArray identification = QByteArray("\x01vorbis", 7) + QByteArray(23, '\0');
  QByteArray out = OggPage(0x02, serial, 0, QByteArray(1, char(identification.size())), identification);
  QByteArray lacing, data;
  for (const QByteArray& packet : packets) {
    lacing += QByteArray(packet.size() / 255, char(255)) + char(packet.size() % 255);
    data += packet;
  }
  quint32 sequence = 1;
  bool continued = false;
  for (qsizetype first = 0, offset = 0; first < lacing.size(); first += segmentsPerPage) {
    const QByteArray pageLacing = lacing.mid(first, segmentsPerPage);
    qsizetype size = 0;
    for (char segment : pageLacing) size += static_cast<unsigned char>(segment);
    out += OggPage(continued ? 0x01 : 0x00, serial, sequence++, pageLacing, data.mid(offset, size));
    offset += size;
    continued = static_cast<unsigned char>(pageLacing.back()) == 255;
  }
  return out;
}

// A stream with the comment header `comments` and a short setup header.
inline QByteArray OggWithComments(const QByteArray& vendor, const QList<QByteArray>& comments,
                                  int segmentsPerPage = 255) {
  return OggStream({CommentPacket(vendor, comments), QByteArray("\x05vorbis", 7) + QByteArray(40, 'S')},
                   segmentsPerPage);
}

}  // namespace songs_test
