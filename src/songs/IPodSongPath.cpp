/*
 * Turns a track location from the iPod database into a path under the mount folder. It rejects a
 * location that is not an absolute chain of plain levels, or that frame::LiesInside refuses. It
 * then filters a song list down to the tracks that pass and sets their sPath.
 */
#include "songs/IPodSongPath.h"

#include <QDir>
#include <algorithm>

#include "frame/RealPlace.h"

namespace songs {
namespace {

bool IsPlainLevel(QStringView level) {
  if (level.isEmpty() || level == u"." || level == u"..") return false;
  return std::none_of(level.begin(), level.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

}  // namespace

std::optional<QString> IPodSongPath(const QString& mount, const QString& location) {
  if (mount.isEmpty() || !location.startsWith(u'/')) return std::nullopt;
  // The leading "/" is skipped, so "/a//b" yields an empty level and "/a/" a trailing empty one,
  // and both are rejected.
  const QStringView levels = QStringView(location).mid(1);
  for (QStringView level : levels.split(u'/'))
    if (!IsPlainLevel(level)) return std::nullopt;
  QString root = QDir::cleanPath(mount);
  // cleanPath leaves "/" as it is; chopping it keeps root + location from beginning with "//".
  if (root.endsWith(u'/')) root.chop(1);  // a volume mounted at "/"
  const QString path = root + location;
  if (!frame::LiesInside(path, root)) return std::nullopt;
  return path;
}

qsizetype KeepSongsOnTheIPod(std::vector<iPodSong>& songs, const QString& mount) {
  std::vector<iPodSong> kept;
  kept.reserve(songs.size());
  for (iPodSong& song : songs) {
    const std::optional<QString> path = IPodSongPath(mount, song.sLocation);
    if (!path) continue;
    song.sPath = *path;
    kept.push_back(std::move(song));
  }
  // With 10 songs of which 2 are rejected, this returns 2 and leaves the other 8 in their original
  // order.
  const auto left = qsizetype(songs.size() - kept.size());
  songs = std::move(kept);
  return left;
}

}  // namespace songs
