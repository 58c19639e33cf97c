#include "player/stats/SongLinks.h"

#include <QDir>
#include <QFileInfo>

#include "frame/DateForms.h"
#include "frame/Trap.h"
#include "frame/startup/StartupVariables.h"
#include "platform/Clock.h"
#include "player/decks/SongTags.h"
#include "player/stats/PlayLogs.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"
#include "songs/SongIdentity.h"

namespace player::stats {
namespace {

// Writes `key` of [SONG INFO] of `song`, giving the song its ID and INI first
// when it has none. The link then goes on rather than leave the play to be
// counted again on the next tick: this play's count and day's log line are
// written by now, and a recount would write them, its history and its Most
// Played row a second time.
void WriteLink(const QString& song, const QString& key, const QString& value) {
  if (songs::GetSongFileID(song).isEmpty())
    throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("No song ID and INI file could be made for ") + song);
  songs::SaveSongInfo(song, key, value);
}

// The session date names a folder: it must be one folder name.
QString DayFolder() {
  const QString day = modErrorHandling::sSessionDate;
  if (day.isEmpty() || day == u"." || day == u".." || day.contains(QChar('/')))
    throw platform::VbError(platform::vbErrBadFileName, QStringLiteral("Bad file name: ") + day);
  return DailyPlaysFolder() + day;
}

}  // namespace

void UpDateSongsPlayed(frmPlayer& frm) {
  UpdateTodaysPlays(frm.sSongPlaying);
  if (!frm.sSongPlayedLast.isEmpty() && QFileInfo(frm.sSongPlayedLast).isFile()) UpdateSongPlayedBefore(frm);
  if (!frm.sSongStored.isEmpty() && QFileInfo(frm.sSongStored).isFile()) UpdateLastSongPlayed(frm, frm.sSongStored);
  frm.sSongPlayedLast = frm.sSongStored;
  frm.sSongStored = frm.sSongPlaying;
}

void UpdateTodaysPlays(const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateTodaysPlays")};
  QString folder;
  if (!t.step([&] { folder = DayFolder(); })) return;
  if (!t.step([&] {
        if (!QDir().mkpath(folder))
          throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Path/File access error: ") + folder);
      }))
    return;
  decks::SongTags tags;
  t.step([&] { tags = decks::ReadSongTags(path); });
  t.step([&] {
    AppendPlayRecord(folder + QStringLiteral("/todaysplays.log"),
                     {tags.Title, tags.Artist, frame::LongTime(platform::clock().Now().time()), path});
  });
}

void UpdateSongPlayedBefore(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateSongPlayedBefore")};
  t.step([&] { WriteLink(frm.sSongPlaying, QStringLiteral("SONGBEFORE"), frm.sSongStored); });
}

void UpdateLastSongPlayed(frmPlayer& frm, const QString& song) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateLastSongPlayed")};
  t.step([&] { WriteLink(song, QStringLiteral("SONGAFTER"), frm.sSongPlaying); });
}

}  // namespace player::stats
