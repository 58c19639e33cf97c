// Song databases made in the test, in the iPod's record layout.
#pragma once
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace player_test {

// Writes value little-endian, low byte first: 0x01020304 at offset 0 becomes bytes 04 03 02 01.
// bytes must already hold at + 4 bytes.
inline void PutLong(QByteArray& bytes, int at, quint32 value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// A zero-filled record of size bytes, with the four-byte tag, then the header length at offset 4
// and the total length at offset 8.
inline QByteArray Record(const char* tag, int header, int size) {
  QByteArray bytes(size, '\0');
  bytes.replace(0, 4, tag);
  PutLong(bytes, 4, quint32(header));
  PutLong(bytes, 8, quint32(size));
  return bytes;
}

// A text data object of `type`.
inline QByteArray Text(int type, const QString& text) {
  // Raw UTF-16 code units, two bytes each in host byte order. "Ab" gives a 44-byte object with
  // text length 4 at offset 28.
  const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  QByteArray object = Record("mhod", 24, 40 + int(utf16.size()));
  PutLong(object, 12, quint32(type));
  PutLong(object, 28, quint32(utf16.size()));
  object.replace(40, utf16.size(), utf16);
  return object;
}

struct Track {
  quint32 milliseconds;
  std::vector<std::pair<int, QString>> texts;  // type, text
};

inline QByteArray Database(const std::vector<Track>& tracks, qint64 announced = -1) {
  QByteArray items;
  for (const Track& track : tracks) {
    QByteArray item = Record("mhit", 0x9c, 0x9c);
    PutLong(item, 12, quint32(track.texts.size()));
    PutLong(item, 40, track.milliseconds);
    PutLong(item, 44, 1);
    for (const auto& [type, text] : track.texts) item += Text(type, text);
    items += item;
  }
  QByteArray list = Record("mhlt", 92, 92);
  // The track count goes at offset 8, over the record's size. A non-negative announced replaces
  // the real count, so a database can claim more tracks than it holds.
  PutLong(list, 8, quint32(announced < 0 ? qint64(tracks.size()) : announced));
  return Record("mhbd", 104, 104) + Record("mhsd", 96, 96) + list + items;
}

}  // namespace player_test
