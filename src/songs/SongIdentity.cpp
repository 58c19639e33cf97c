#include "songs/SongIdentity.h"

#include <QDir>
#include <QFileInfo>

#include "frame/DateForms.h"
#include "frame/Messages.h"
#include "frame/startup/StartupVariables.h"
#include "platform/Clock.h"
#include "songs/OggCommentTool.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs {
namespace {

// How many numbers after a taken one are tried before giving up the reservation.
constexpr int kMaxTries = 100000;

QString idFromTime(const QDateTime& now) {
  QString text = now.time() == QTime(0, 0) ? frame::ShortDate(now.date()) : frame::GeneralDate(now);
  text.remove(QChar('/'));
  text.remove(QChar(':'));
  text.replace(QStringLiteral(" PM"), QStringLiteral("2"));
  text.replace(QStringLiteral(" AM"), QStringLiteral("1"));
  text.remove(QChar(' '));
  return text;
}

void queueCritical(const QString& message) { frame::AddNewBasicMessage(message); }

// Writes "VLM:" and `id` as the Ogg file's COMMENT, replacing that field
// only: passing back just the six fields the reader knows would drop every
// other comment of the file (cover art, replay gain, ...). A file whose comments cannot be read is left alone: the reader
// would not find the ID again either. One read whole is written even when
// it holds none of the known fields (an encoder's name only, say).
bool tagOggFile(const QString& sFilename, const QString& id) {
  cls_R_OGGInfo ogg;
  ogg.SetFilePath(sFilename);
  if (ogg.ReadOGGInfo() != 0 || !ogg.CommentsComplete()) return false;
  if (OggCommentTool().isEmpty()) {
    queueCritical(QStringLiteral("A component used to save song information is missing!\r\nPlease re-install Velmora!"));
    return false;
  }
  if (RunOggCommentTool(sFilename, {{QStringLiteral("COMMENT"), QStringLiteral("VLM:") + id}})) return true;
  queueCritical(QStringLiteral("Song information could not be saved to: ") + sFilename);
  return false;
}

}  // namespace

QString NewSongID() {
  const QString id = idFromTime(platform::clock().Now());
  if (!QFileInfo::exists(modVariables::sSongINIPath)) return id;
  bool isNumber = false;
  qint64 number = id.toLongLong(&isNumber);
  for (int tries = 0; isNumber && tries < kMaxTries; ++tries, ++number) {
    const QString candidate = QString::number(number);
    if (QDir().mkdir(SongINIFolder(candidate))) return candidate;
  }
  return id;
}

QString CreateIDForMP3(const QString& sFilename) {
  const QString id = NewSongID();
  const QString extension = SongExtension(sFilename);
  bool written = true;
  if (extension == QStringLiteral(".mp3")) {
    clsMP3 mp3;
    mp3.SetFilePath(sFilename);
    mp3.ReadMP3Info();
    written = mp3.SetComment(QStringLiteral("VLM:") + id);
  } else if (extension == QStringLiteral(".ogg")) {
    written = tagOggFile(sFilename, id);
  }
  // A song whose tag could not be written does not carry this ID: an INI
  // made for it would never be found again, and its plays would be lost.
  if (written) return id;
  QDir().rmdir(SongINIFolder(id));  // the reservation, while still empty
  return QString();
}

QString GetSongFileID(const QString& sFilename, const std::function<bool()>& mayWrite) {
  if (!IsTaggedSong(sFilename)) return QString();
  const QString known = StripSongIDTag(ReadSongComment(sFilename));
  if (IsSongID(known)) {
    if (!SongINIExists(known)) CreateSongINIFile(sFilename, known);
    return known;
  }
  if (mayWrite && !mayWrite()) return QString();
  const QString id = CreateIDForMP3(sFilename);
  if (id.isEmpty()) return QString();
  CreateSongINIFile(sFilename, id);
  if (SongINIExists(id)) return id;
  queueCritical(QStringLiteral("Tried creating ID and INI File and couldn't!"));
  return QString();
}

}  // namespace songs
