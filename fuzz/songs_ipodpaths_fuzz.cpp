// The row paths the iPod list makes from a database's locations, on a
// made-up iPod whose folders hold links that lead in, out, nowhere and in
// a circle: every path taken lies inside the mount, through its links too.
// Each input is tried twice: as a whole database, and as one location text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "songs/IPodDatabase.h"
#include "songs/IPodSongPath.h"

namespace {

struct MadeUpIPod {
  QTemporaryDir dir;
  QString mount, realMount;
  MadeUpIPod() {
    mount = dir.path() + QStringLiteral("/IPOD");
    const QString music = mount + QStringLiteral("/iPod_Control/Music/");
    QDir().mkpath(music + QStringLiteral("F00"));
    QFile(music + QStringLiteral("F00/a.mp3")).open(QIODevice::WriteOnly);
    QFile::link(dir.path(), music + QStringLiteral("out"));
    QFile::link(QStringLiteral("../.."), music + QStringLiteral("up"));
    QFile::link(QStringLiteral(".."), mount + QStringLiteral("/parent"));
    QFile::link(music + QStringLiteral("F00"), music + QStringLiteral("in"));
    QFile::link(dir.path() + QStringLiteral("/nowhere"), music + QStringLiteral("gone"));
    QFile::link(music + QStringLiteral("circle"), music + QStringLiteral("circle"));
    realMount = QFileInfo(mount).canonicalFilePath();
  }
};

// Every level below the mount is plain, and each one that exists leads to
// the mount or inside it (the file itself inside); a link that leads
// nowhere is no place at all.
void CheckRowPath(const MadeUpIPod& ipod, const QString& path) {
  const QString prefix = ipod.mount + QLatin1Char('/');
  if (!path.startsWith(prefix) || path.size() == prefix.size() || QDir::cleanPath(path) != path) std::abort();
  for (QChar c : path)
    if (c.unicode() < 0x20) std::abort();
  for (qsizetype at = path.indexOf(u'/', prefix.size());; at = path.indexOf(u'/', at + 1)) {
    const QFileInfo level(at < 0 ? path : path.left(at));
    if (level.isSymLink() && !level.exists()) std::abort();
    const QString real = level.canonicalFilePath();
    const bool inside = real.startsWith(ipod.realMount + QLatin1Char('/'));
    if (level.exists() && !inside && (at < 0 || real != ipod.realMount)) std::abort();
    if (at < 0) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const MadeUpIPod ipod;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  songs::IPodDatabase db = songs::ReadIPodDatabase(bytes);
  songs::KeepSongsOnTheIPod(db.songs, ipod.mount);
  for (const songs::iPodSong& song : db.songs) {
    if (song.sPath != ipod.mount + song.sLocation) std::abort();
    CheckRowPath(ipod, song.sPath);
  }
  // A location as the reader makes it: its ":" turned into "/".
  const QString location = QString::fromUtf8(bytes).replace(QLatin1Char(':'), QLatin1Char('/'));
  if (const std::optional<QString> path = songs::IPodSongPath(ipod.mount, location)) CheckRowPath(ipod, *path);
  return 0;
}
