#include "player/organiser/SongTagsForMove.h"

#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace player::organiser {
namespace {

QString WithoutNul(QString text) { return text.remove(QChar(0)); }

}  // namespace

SongTags ReadTagsForMove(const QString& path) {
  SongTags tags;
  const QString kind = path.right(4).toLower();
  if (kind == u".mp3") {
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    tags = {WithoutNul(mp3.Title()), WithoutNul(mp3.Artist()), WithoutNul(mp3.Album()), WithoutNul(mp3.Track()),
            WithoutNul(mp3.Genre())};
  } else if (kind == u".ogg") {
    songs::cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    ogg.ReadOGGInfo();
    tags = {ogg.Title(), ogg.Artist(), ogg.Album(), ogg.TrackNumber(), WithoutNul(ogg.Genre())};
  }
  return tags;
}

}  // namespace player::organiser
