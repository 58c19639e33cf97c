#include "player/library/LibraryRefresh.h"

#include <QFileInfo>

#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/SettingsFiles.h"
#include "frame/TimeFormat.h"
#include "frame/Trap.h"
#include "lists/FolderListFile.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Folders.h"
#include "player/library/AddRemoveList.h"
#include "player/library/LibraryFace.h"
#include "player/library/ListReload.h"
#include "player/window/frmPlayer.h"

namespace player::library {
namespace {

const QString kRefresh = QStringLiteral("REFRESH");
const QString kStatus = QStringLiteral("STATUS");
const QString kProgSettings = QStringLiteral("PROG SETTINGS");
const QString kRefreshLength = QStringLiteral("REFRESHLENGTH");

void Announce(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
}

void WriteStatus(const QString& word) {
  if (!modINIMod::WriteINI(kRefresh, kStatus, word, frame::RefreshStatusFile()))
    throw platform::VbError(platform::vbErrPathFileAccess,
                            QStringLiteral("Path/File access error: ") + frame::RefreshStatusFile());
}

// The last refresh's length as stored; 0 when none is or it is no number.
double LastRefreshLength() {
  const QString text =
      modINIMod::ReadINI(kProgSettings, kRefreshLength, QStringLiteral("N/A"), frame::ProfileSettingsFile());
  bool number = false;
  const double seconds = text.trimmed().toDouble(&number);
  return number ? seconds : 0;
}

// "DONE!" or "ERROR": how long the refresh took (since the request; since
// the window's load when this run made none).
void ReportAnswer(frmPlayer& frm, frame::Trap& t, bool done) {
  frm.Timer_RefreshStop = platform::clock().Monotonic();
  const double elapsed = frm.Timer_RefreshStop - frm.Timer_RefreshStart.value_or(frm.sngLoadStartTime);
  if (!done) {
    // "ERROR" is the library manager's failure: told as "Refresh Complete!"
    // it would pass for a refreshed Library. Nor is its time kept as the
    // next refresh's guess.
    t.step([] { Announce(QStringLiteral("Refresh Failed!\r\nThe Library was not refreshed.")); });
    return;
  }
  t.step([&] { Announce(QStringLiteral("Refresh Complete!\r\nRefresh Took: ") + frame::SecondsToTime(elapsed)); });
  t.step([&] {
    modINIMod::WriteINI(kProgSettings, kRefreshLength, QString::number(static_cast<float>(elapsed), 'g', 7),
                        frame::ProfileSettingsFile());
  });
}

// The Library loaded anew from its file, out of sight while it fills, at
// the place the DJ had in it.
void ReloadLibrary(frmPlayer& frm, frame::Trap& t) {
  controls::ListView& library = frm.lvwFull();
  const bool standby = StandbyShowing();
  int place = 0;
  if (!standby) {
    t.step([&] { place = SelectedRowNumber(library); });
    t.step([&] { library.setVisible(false); });
  }
  t.step([] { platform::DoEvents(); });
  t.step([&] { LoadKeptList(frm, QStringLiteral("fullplaylist.vlm"), library, KeptList::Library); });
  if (!standby) t.step([&] { SelectRowNumber(library, place); });
  t.step([&] { library.setVisible(true); });
}

}  // namespace

bool RefreshingSongs(frmPlayer& frm) { return frm.bRefreshingSongs; }

void RefreshPlaylists(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("RefreshPlaylists")};
  if (!QFileInfo(platform::ProgramFolder() + QStringLiteral("stackwell")).isFile())
    return Announce(QStringLiteral("A component used for refreshing is not available! Please download and install an upgrade!"));
  if (!QFileInfo(::lists::MediaPathsListFile()).isFile())
    return Announce(QStringLiteral("No Media Paths Configured! Set these in Configuration Options"));
  if (frm.bRefreshingSongs)
    return Announce(QStringLiteral("Refresh is in progress! Please wait until the first refresh has completed."));
  if (frm.bSearching)
    return Announce(QStringLiteral("A Search Is In Progress! Please wait until the search is finished before refreshing songs."));
  // Set before the events run: a second press meanwhile finds it set.
  frm.bRefreshingSongs = true;
  t.step([] { platform::DoEvents(); });
  double lastLength = 0;
  t.step([&] { lastLength = LastRefreshLength(); });
  // Without the request word the library manager would never answer.
  if (!t.step([] { WriteStatus(kRefresh); })) {
    frm.bRefreshingSongs = false;
    return;
  }
  frm.Timer_RefreshStart = platform::clock().Monotonic();
  t.step([&] {
    Announce(QStringLiteral("Refreshing.  Please Wait...\r\nLast Refresh Took: ") + frame::SecondsToTime(lastLength));
  });
  t.step([&] { ShowRefreshIndicator(frm, true); });
}

void TimerShellWait_Timer(frmPlayer& frm) {
  if (frm.bStartup) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TimerShellWait_Timer")};
  QString status;
  t.step([&] { status = modINIMod::ReadINI(kRefresh, kStatus, QStringLiteral("N/A"), frame::RefreshStatusFile()); });
  if (status == u"DONE!" || status == u"ERROR" || status == u"NEW") {
    if (status != u"NEW") ReportAnswer(frm, t, status == u"DONE!");
    // "RUN" before any event runs: a tick in the middle of the reload finds
    // nothing to do.
    t.step([] { WriteStatus(QStringLiteral("RUN")); });
    ReloadLibrary(frm, t);
    t.step([&] { ShowRefreshIndicator(frm, false); });
    frm.bRefreshingSongs = false;
  } else if (status == u"SELECT") {
    t.step([&] { PerformRefreshSongsOperations(frm); });
    t.step([] { WriteStatus(QStringLiteral("RUN")); });
  }
}

}  // namespace player::library
