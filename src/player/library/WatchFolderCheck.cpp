/*
 * Polls the watch-folder scanner's status entry in the refresh status file and acts on what it
 * finds. A song-limit report becomes a critical message, and the status is set back to "NEW" so a
 * later check takes the list over. A "NEW" status loads watch.vlm into the scratch list, rebuilds
 * the Watch Folder list from it when the counts differ, restores the selection and writes "RUN".
 * The window's bCheckingWatchFolders flag keeps a tick from starting a second check while one is
 * running.
 */
#include "player/library/WatchFolderCheck.h"

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "player/library/ListReload.h"
#include "player/window/frmPlayer.h"

namespace player::library {
namespace {

const QString kWatch = QStringLiteral("WATCHFLDR");
const QString kStatus = QStringLiteral("STATUS");
const QString kWatchList = QStringLiteral("watch.vlm");

void Tell(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, true, QStringLiteral("Crit"), 2, 10, true);
}

void TellSongLimit() {
  modErrorHandling::LogEvent(QStringLiteral("Too many songs in watch folder"));
  // The limit in the message comes from the profile's settings; with no entry there it reads 200.
  const QString limit = modINIMod::ReadINI(QStringLiteral("WATCH FOLDERS"), QStringLiteral("LIMITCOUNTNUM"),
                                           QStringLiteral("200"), frame::ProfileSettingsFile());
  Tell(QStringLiteral("There are to many songs in your watch folder! Some of your songs in your watch folder "
                      "didn't get added!\r\n\r\nPlease manage your watch\r\nfolder to less than ") +
       limit + QStringLiteral(" songs."));
}

void TakeOverWatchList(frmPlayer& frm, frame::Trap& t) {
  controls::ListView& watch = frm.lvwWatchFLDR();
  controls::ListView& scratch = frm.lvwWatchFLDRTemp();
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("New songs in watch folders")); });
  // Counted before the load so the message compares the list as it was with the list afterwards:
  // 10 rows before and 12 after tells of new songs, 12 before and 10 after of removed ones.
  const int oldCount = watch.ListItems.Count();
  // The selection is read and restored only while the standby window is not showing; otherwise
  // place stays 0 and is never used.
  const bool standby = StandbyShowing();
  int place = 0;
  if (!standby) t.step([&] { place = SelectedRowNumber(watch); });
  t.step([&] { frm.Playlists().LoadPlaylist(kWatchList, scratch); });
  // The visible list is rebuilt only when the number of songs changed.
  if (watch.ListItems.Count() != scratch.ListItems.Count()) {
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading new songs")); });
    t.step([&] { LoadKeptList(frm, kWatchList, watch, KeptList::Watch); });
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("Load complete")); });
  }
  if (!standby) {
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("Standby window is not showing")); });
    t.step([&] {
      if (SelectRowNumber(watch, place)) modErrorHandling::LogEvent(QStringLiteral("Selected last selected song"));
    });
  }
  // Written even when the counts matched and nothing was rebuilt, so the check does nothing until
  // the scanner writes "NEW" again.
  t.step([] { modINIMod::WriteINI(kWatch, kStatus, QStringLiteral("RUN"), frame::RefreshStatusFile()); });
  const int newCount = watch.ListItems.Count();
  if (oldCount < newCount) {
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("New songs in watch folder")); });
    t.step([] { Tell(QStringLiteral("New Songs Added to Watch Folder.")); });
  } else if (oldCount > newCount) {
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("There were songs removed from watch folder")); });
    t.step([] { Tell(QStringLiteral("There were songs removed\r\nfrom the Watch Folder.")); });
  }
}

}  // namespace

void CheckWatchFolders(frmPlayer& frm) {
  // The list loads may let events run: a tick meanwhile must not start a
  // second check on the half-loaded lists.
  if (frm.bSearchFocus || frm.bCheckingWatchFolders) return;
  frm.bCheckingWatchFolders = true;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CheckWatchFolders")};
  QString status;
  t.step([&] { status = modINIMod::ReadINI(kWatch, kStatus, QStringLiteral("NEW"), frame::RefreshStatusFile()); });
  // While the window is starting up, a "NEW" status is left untouched, so the first check after
  // the load takes the list over.
  if (status == u"2MANY") {
    t.step([] { TellSongLimit(); });
    t.step([] { modINIMod::WriteINI(kWatch, kStatus, QStringLiteral("NEW"), frame::RefreshStatusFile()); });
  } else if (status == u"NEW" && !frm.bStartup) {
    TakeOverWatchList(frm, t);
  }
  frm.bCheckingWatchFolders = false;
}

}  // namespace player::library
