/*
 * Locates a song's ID and per-song INI. The extension picks the MP3 or Ogg reader for the comment,
 * StripSongIDTag drops "VLM:", IsSongID accepts digits only, and the INI paths are built from
 * sSongINIPath and the ID.
 */
#include "songs/SongIDLookup.h"

#include <QFileInfo>

#include "frame/startup/StartupVariables.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs {

// For example, "Song.MP3" gives ".mp3"; a path under four characters comes back whole, lowercased.
QString SongExtension(const QString& path) { return path.right(4).toLower(); }

bool IsTaggedSong(const QString& path) {
  const QString extension = SongExtension(path);
  return extension == QStringLiteral(".mp3") || extension == QStringLiteral(".ogg");
}

QString ReadSongComment(const QString& path, bool removeOggNuls) {
  const QString extension = SongExtension(path);
  if (extension == QStringLiteral(".mp3")) {
    clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    return SongComment(mp3);
  }
  if (extension == QStringLiteral(".ogg")) {
    cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    ogg.ReadOGGInfo();
    return SongComment(ogg, removeOggNuls);
  }
  return QString();
}

// NULs are removed before trimming, so padding made of NULs and spaces is stripped.
QString SongComment(const clsMP3& mp3) { return mp3.Comment().remove(QChar(0)).trimmed(); }

QString SongComment(const cls_R_OGGInfo& ogg, bool removeOggNuls) {
  QString comment = ogg.Comment();
  return removeOggNuls ? comment.remove(QChar(0)) : comment;
}

QString StripSongIDTag(QString comment) { return comment.remove(QStringLiteral("VLM:")); }

bool IsSongID(const QString& text) {
  // With digits only, an ID contains no separator or "..", so it stays a single folder name.
  if (text.isEmpty() || text.size() > 20) return false;
  for (const QChar c : text)
    if (c < QChar('0') || c > QChar('9')) return false;
  return true;
}

QString SongINIFolder(const QString& id) { return modVariables::sSongINIPath + id; }

// ID 123 gives sSongINIPath + "123/123.ini".
QString SongINIFile(const QString& id) { return SongINIFolder(id) + QChar('/') + id + QStringLiteral(".ini"); }

bool SongINIExists(const QString& id) { return QFileInfo::exists(SongINIFile(id)); }

}  // namespace songs
