#include "player/stats/PlayCount.h"

#include <QDir>
#include <cmath>
#include <limits>

#include "frame/DateForms.h"
#include "frame/ErrorLogEntry.h"
#include "frame/INI.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/stats/PlayLogs.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"
#include "songs/SongIdentity.h"

namespace player::stats {
namespace {

const QString kSongInfo = QStringLiteral("SONG INFO");

// The ID the song's comment carries ("VLM:" and the digits); "" when it
// carries none or one that is no song ID.
QString StoredSongID(const QString& path) {
  const QString comment = songs::ReadSongComment(path);
  if (!comment.startsWith(QStringLiteral("VLM:"))) return {};
  const QString id = songs::StripSongIDTag(comment);
  return songs::IsSongID(id) ? id : QString();
}

[[noreturn]] void NoSongINI(const QString& path) {
  throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("No song ID and INI file could be made for ") + path);
}

// The count after `stored` (NUMPLAYS; "NULL" none yet). Counts are 32-bit,
// not 16: a count stuck at 32,767 would lose every later play of the song
// and report an error at each. The last one is refused rather than wrapped.
qint32 NextCount(const QString& stored) {
  bool number = false;
  const double count = stored == u"NULL" ? 0 : stored.trimmed().toDouble(&number);
  if (stored != u"NULL" && !number) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  const double whole = std::nearbyint(count);
  if (!(whole >= std::numeric_limits<qint32>::min() && whole < std::numeric_limits<qint32>::max()))
    throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow"));
  return static_cast<qint32>(whole) + 1;
}

// Writes one key of the song's [SONG INFO]; a write that did not reach the
// file is a failure of the step.
void WriteSongKey(const QString& key, const QString& value, const QString& ini) {
  if (!modINIMod::WriteINI(kSongInfo, key, value, ini))
    throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Could not write ") + key + QStringLiteral(" to ") + ini);
}

}  // namespace

bool* PlayDueOf(frmPlayer& frm, int deck) {
  if (deck == 1) return &frm.DeckP1.bPlayDue;
  if (deck == 2) return &frm.DeckP2.bPlayDue;
  return nullptr;
}

bool UpdateNumOfPlays(frmPlayer& frm, const QString& path, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateNumOfPlays")};
  QString id;
  if (!t.step([&] { id = StoredSongID(path); })) return false;
  if (id.isEmpty() || !songs::SongINIExists(id)) {
    // Made now, counted on the next tick.
    t.step([&] {
      if (id.isEmpty()) id = songs::CreateIDForMP3(path);
      if (!songs::IsSongID(id)) {
        // The file takes no ID (a cut Ogg, the comment tool missing): the
        // song plays uncounted. Nothing is asked, since there is nothing
        // to decide and a question would stop the deck's displays.
        modFunctions::LogError(t.objectName(), t.procedureName(),
                               platform::VbError(platform::vbErrPathFileAccess,
                                                 QStringLiteral("No song ID could be written to ") + path));
        return;
      }
      songs::CreateSongINIFile(path, id);
      if (!songs::SongINIExists(id)) NoSongINI(path);
      platform::DoEvents();
      if (bool* due = PlayDueOf(frm, deck)) *due = false;
    });
    return false;
  }
  const QString ini = songs::SongINIFile(id);
  t.step([&] {
    const qint32 count = NextCount(modINIMod::ReadINI(kSongInfo, QStringLiteral("NUMPLAYS"), QStringLiteral("NULL"), ini));
    WriteSongKey(QStringLiteral("NUMPLAYS"), QString::number(count), ini);
  });
  t.step([&] {
    const QDateTime now = platform::clock().Now();
    WriteSongKey(QStringLiteral("LASTPLAY"), frame::LongTime(now.time()) + QStringLiteral(" on ") + frame::ShortDate(now.date()),
                 ini);
  });
  t.step([&] {
    WriteSongKey(QStringLiteral("LASTPLAYDATE"), frame::ShortDate(platform::clock().Now().date()), ini);
  });
  t.step([&] { WriteSongKey(QStringLiteral("FILEPATH"), path, ini); });
  return !t.left();
}

void UpdateSongPlayHistory(const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateSongPlayHistory")};
  if (path.isEmpty()) return;
  QString id;
  if (!t.step([&] { id = StoredSongID(path); }) || id.isEmpty()) return;
  t.step([&] {
    const QString folder = songs::SongINIFolder(id);
    if (!QDir().mkpath(folder)) NoSongINI(path);
    const QDateTime now = platform::clock().Now();
    AppendPlayRecord(folder + QStringLiteral("/playhistory.log"),
                     {frame::ShortDate(now.date()), frame::LongTime(now.time())});
  });
}

}  // namespace player::stats
