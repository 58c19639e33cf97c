/*
 * Builds the texts of one scanned song row. ReadScanTags picks a fresh reader by kind, and
 * TakeTags copies its title, artist and genre. It also looks up the BPM in the per-song INI from
 * the comment that reader already holds. Only the MP3 case formats a play time, and a formatting
 * error is kept in timeFailed instead of escaping.
 */
#include "songs/ScanTags.h"

#include "frame/TimeFormat.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs {
namespace {

// The BPM the song's per-song INI holds, "0.0" for none. `comment` is the
// song's comment as its reader read it: the look-up does not read the file
// again.
QString StoredBPM(const QString& path, const QString& comment) {
  const QString bpm = IsTaggedSong(path) ? SongInfoOfComment(comment, QStringLiteral("BPM")) : QString();
  // "NONE" covers a comment without "VLM:", a missing INI or a missing BPM key. A path that is
  // neither .mp3 nor .ogg gives empty text.
  return bpm == u"NONE" ? QStringLiteral("0.0") : bpm;
}

template <class Reader>
void TakeTags(ScanTags& tags, const Reader& reader, const QString& path, const QString& comment) {
  tags.Title = reader.Title();
  // The title falls back to the file name less its extension, e.g. "/music/a.mp3" gives "a".
  if (tags.Title.isEmpty()) tags.Title = FileNameTitle(path);
  tags.Artist = reader.Artist();
  tags.Genre = reader.Genre();
  tags.BPM = StoredBPM(path, comment);
}

}  // namespace

SongKind SongKindOf(const QString& ending) {
  QString type = ending.toLower();
  // ".Ogg" becomes "ogg" and so Ogg; anything unmatched is Other.
  if (type.startsWith(QChar('.'))) type.remove(0, 1);
  if (type == u"mp3") return SongKind::Mp3;
  if (type == u"ogg") return SongKind::Ogg;
  if (type == u"wma") return SongKind::Wma;
  return SongKind::Other;
}

QString FileNameTitle(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QChar('/')) + 1);
  return name.left(name.size() - 4);
}

ScanTags ReadScanTags(const QString& path, SongKind kind) {
  ScanTags tags;
  switch (kind) {
    case SongKind::Mp3: {
      clsMP3 mp3;
      mp3.SetFilePath(path);
      mp3.ReadMP3Info();
      // The MP3 comment comes back NUL-free and trimmed. The Ogg one has its NULs removed here so
      // that its "VLM:" prefix still matches.
      TakeTags(tags, mp3, path, SongComment(mp3));
      try {
        tags.Time = frame::SecondsToTime(static_cast<double>(mp3.PlayTime()));
      } catch (const platform::VbError& error) {
        tags.timeFailed = error;
      }
      break;
    }
    case SongKind::Ogg: {
      cls_R_OGGInfo ogg;
      ogg.SetFilePath(path);
      ogg.ReadOGGInfo();
      TakeTags(tags, ogg, path, SongComment(ogg, true));
      tags.Time = QStringLiteral("N/A");
      break;
    }
    case SongKind::Wma:
      // The order follows the struct: BPM, Title, Artist, Time, Genre, timeFailed. The WMA notice
      // therefore fills Artist.
      tags = {QStringLiteral("0.0"), FileNameTitle(path), QStringLiteral("WMA file. Convert to MP3"),
              QStringLiteral("N/A"), QStringLiteral("Other"), std::nullopt};
      break;
    case SongKind::Other:
      // Other returns every text empty and timeFailed unset.
      break;
  }
  return tags;
}

}  // namespace songs
