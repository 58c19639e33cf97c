// An iPod's song database (iPod_Control/iTunes/iTunesDB): little-endian
// records, each with a four-letter tag and its header length. The reader
// walks the track list only, and only reads: the database header's length
// leads to the first data set, its header to the track list, whose header
// gives the number of track items; each track item's header holds the
// number of its data objects, the song's length in ms (offset 40) and its
// track number (44); each data object gives its total length (8), its type
// (12) and, for the text types 1-6, the byte length of a UTF-16 text (28)
// that starts at offset 40.
//
// A database is outside input: every value read is checked against the
// bytes there are, counts are 32 bits wide, and a record that would not
// move the walk forward ends it, so a damaged file gives the songs before
// the damage and a reason, never a crash or an endless walk.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace songs {

struct iPodSong {
  QString sAlbum;     // type 3
  QString sArtist;    // type 4
  QString sTitle;     // type 1
  QString sGenre;     // type 5
  QString sLocation;  // type 2, its ":" turned into "/" (":a:b.mp3" -> "/a/b.mp3")
  QString sTime;      // the length, "3:05"
  QString sFileType;  // type 6
  qint64 iTrackNumber = 0;
  QString sPath;  // where its file lies: set once the location is checked (IPodSongPath.h)
};

struct IPodDatabase {
  std::vector<iPodSong> songs;  // in the database's order
  bool complete = false;        // every announced track was read
  QString damage;               // why the walk ended early ("" when complete)
};

IPodDatabase ReadIPodDatabase(QByteArrayView bytes);

// A length in ms as whole minutes and two-digit seconds, the seconds
// rounded half to even: 185000 -> "3:05", 500 -> "0:00", 1500 -> "0:02".
QString IPodTime(quint32 milliseconds);

}  // namespace songs
