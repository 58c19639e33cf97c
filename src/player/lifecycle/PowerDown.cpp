// PowerDownVelmora: the player's orderly end. The companions are told to
// end, the settings kept in the window are stored, the wheel, the keyboard
// hook and the three sound engines are released, every list kept in memory
// is written back, and the loading window thanks the DJ. Its pumps are
// there for the loading window's progress alone: before the first, every
// timer of the window stops (none re-enters the window or touches a closed
// engine), and the DJ's input is held until the end, so that a click or key
// queued behind Yes cannot open a window or start a search on the way.
//
// It is the program's last act: each of its callers ends the program after
// it, or waits there for the end (ticker/ShutDownWait.h), since it may have
// begun in any procedure's pump and that procedure must not go on. A song
// the organiser had moved when it began is followed in the lists first.
#include "audio/Engines.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Events.h"
#include "platform/LostDisplay.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/autodj/AutoDJState.h"
#include "player/keys/KeyboardHook.h"
#include "player/favorites/NotesFile.h"
#include "player/organiser/MoveReplay.h"
#include "player/organiser/MoveSongs.h"
#include "player/stats/StatLists.h"
#include "player/lifecycle/Load.h"
#include "player/window/Pause.h"
#include "player/window/ScreenSaver.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

struct ListSave {
  const char* status;
  const char* name;  // for the report of a list that is not written
  KeptList list;
  std::function<bool(frmPlayer&)> save;
  int progress;  // -1: none
};

bool SavePlaylist(frmPlayer& frm, const char* file, controls::ListView& list) {
  return frm.Playlists().SavePlaylist_v2(QString::fromLatin1(file), list);
}

// A list whose file could not be read holds less than its file: writing it
// would lose the rest, so its file is kept and the DJ is told.
void KeepUnreadFile(const char* name) {
  const QString text = QStringLiteral("Not saved, its file could not be read at start-up and is kept: ") +
                       QString::fromLatin1(name);
  modErrorHandling::LogEvent(text);
  // Each entry of the error log begins on a line of its own.
  modVariables::sErrorText += QStringLiteral("\r\n") + text;
  load::Status(text);
}

}  // namespace

void frmPlayer::PowerDownVelmora() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PowerDownVelmora")};
  const platform::InputHold noInput;
  t.step([&] {
    for (platform::Timer* timer : {&TimerMessages, &TimerMP3s, &TimerScrollTitles, &TimerSpectrum, &TimerOneSecond,
                                   &autodj::TimerAutoDJ(*this), &TimerBeatP1, &TimerBeatP2, &TimerShellWait})
      timer->setEnabled(false);
    bPoweredDown = true;
  });
  t.step([&] { organiser::FollowSongInHand(*this); });
  frame::frmLoading* loading = nullptr;
  const QString settings = frame::ProfileSettingsFile(), refresh = frame::RefreshStatusFile();
  auto write = [&](const char* section, const char* key, const QString& value, const QString& file) {
    t.step([&] { modINIMod::WriteINI(QString::fromLatin1(section), QString::fromLatin1(key), value, file); });
  };

  t.step([] { EnableScreenSaver(true); });
  t.step([&] {
    loading = &frame::frmLoading::Instance();
    loading->ShowPicture(2);
  });
  t.step([&] {
    loading->lblProfile->setCaption(QStringLiteral("@ ") + modVariables::sProfileName);
    platform::DoEvents();
  });
  t.step([] { load::Status(QStringLiteral("Performing Shutdown Tasks...")); });
  write("REFRESH", "STATUS", QStringLiteral("OFF"), refresh);
  write("WATCHFLDR", "STATUS", QStringLiteral("OFF"), refresh);
  write("PROG SETTINGS", "CUESOUND", QString::number(cboSongInfo(1).ListIndex()), settings);
  write("PLAYER OPTIONS", "SPECTRUMFALL", QString::number(iMeterMode), settings);
  t.step([] { load::Progress(10); });
  // With the display gone (the power-down for a lost display) no window
  // shows or hides.
  if (!platform::DisplayLost()) t.step([&] { loading->show(); });
  write("AUTODJ", "LOGSTATS", modVariables::bAutoDJLogStats ? QStringLiteral("True") : QStringLiteral("False"),
        settings);
  write("AUTODJ", "SELECTTYPE-NE", QString::number(modVariables::iAutoDJSelectType), settings);
  write("AUTODJ", "SELECTTYPE-E", QString::number(modVariables::iAutoDJSelectFrom), settings);
  write("AUTODJ", "CROSS-SPEED", QString::number(cboSongInfo(7).ListIndex()), settings);
  write("AUTODJ", "SELECT-FROM", QString::number(cboSongInfo(8).ListIndex()), settings);
  t.step([&] {
    PlaylistWheel.DisableWheel();
    platform::DoEvents();
  });
  if (!platform::DisplayLost()) t.step([&] { hide(); });
  t.step([] { load::Progress(9); });
  t.step([] { modWinHook::RemoveKeyboardHook(); });
  t.step([] { modFMod::Engine().Close(); });
  t.step([] { modFMod2::Engine().Close(); });
  t.step([] { modFMod3::Engine().Close(); });
  t.step([] { load::Progress(8); });

  const ListSave saves[] = {
      {"Saving Library...", "Library", KeptList::Library,
       [](frmPlayer& f) { return SavePlaylist(f, "fullplaylist.vlm", f.lvwFull()); }, 7},
      {"Saving MostPlayed...", "Most Played", KeptList::MostPlayed, stats::SaveMostPlayed_v2, 4},
      {"Saving New Songs...", "New Songs", KeptList::NewSongs, stats::SaveNewSongList_v2, 3},
      {"Saving Auto-DJ...", "Auto-DJ", KeptList::AutoDJ,
       [](frmPlayer& f) { return SavePlaylist(f, "autodjlist.vlm", f.lvwAutoDJList()); }, 3},
      {"Saving DJ Playlist...", "DJ Playlist", KeptList::DJPlaylist,
       [](frmPlayer& f) { return SavePlaylist(f, "djplaylist.vlm", f.lvwDJPlaylist()); }, 1},
      {"Saving Requests...", "Requests", KeptList::Requests,
       [](frmPlayer& f) { return SavePlaylist(f, "requests.vlm", f.lvwRequests()); }, 0},
      {"Saving Watch List...", "Watch Folder", KeptList::Watch,
       [](frmPlayer& f) { return SavePlaylist(f, "watch.vlm", f.lvwWatchFLDR()); }, -1},
  };
  bool everyListWritten = true;
  for (const ListSave& save : saves) {
    t.step([&] { load::Status(QString::fromLatin1(save.status)); });
    if (t.left()) break;
    if (LoadFailed(save.list)) {
      KeepUnreadFile(save.name);
      everyListWritten = false;
    } else if (!save.save(*this)) {
      everyListWritten = false;
    }
    if (save.progress >= 0) t.step([&] { load::Progress(save.progress); });
  }
  // The organiser's record of moves goes only with every list written that
  // follows them; otherwise the next start follows them again.
  if (everyListWritten && !t.left()) t.step([&] { organiser::ForgetRecordedMoves(*this); });
  if (!t.left()) {
    if (LoadFailed(KeptList::Notes))
      KeepUnreadFile("Notes");
    else
      favorites::SaveNoteList(*this);
  }
  // A list file that did not convert at load is still in the old form:
  // storing "2.0" would have it read as format 2.0, garbled, at the next
  // start. Without it the next start converts what is left.
  if (ListsInFormat2())
    write("PROG SETTINGS", "PLAYLISTVERSION", QStringLiteral("2.0"), settings);
  else
    t.step([] {
      modErrorHandling::LogEvent(QStringLiteral("List files not all in format 2.0: the conversion runs again"));
    });
  t.step([] { load::Status(QStringLiteral("Thank You for using Velmora!")); });
  t.step([] {
    Pause(1000);
    platform::DoEvents();
  });
}

}  // namespace player
