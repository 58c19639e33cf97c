// The play-history panel picPLMenu(119): its More-menu entry (116) opens or
// closes it, Ok (120) appends the chosen day's plays to the list shown,
// Remove (121) deletes the chosen day.
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "frame/Messages.h"
#include "lists/Playlists.h"
#include "platform/Events.h"
#include "player/panels/BusyPointer.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/panels/ListRefusal.h"
#include "player/stats/PlayHistory.h"
#include "player/stats/PlayLogs.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

void Notice(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
}

// The day list is filled with the day view hidden, so the view is drawn once.
void FillDays(frmPlayer& frm) {
  controls::ListView& view = frm.lvwSongInfo(0);
  view.setVisible(false);
  platform::DoEvents();
  stats::LoadPlayHistory(frm);
  view.setVisible(true);
  platform::DoEvents();
}

void OpenOrClose(frmPlayer& frm) {
  if (ToggleMoreMenuPanel(frm, 119, 4560)) FillDays(frm);
}

void LoadChosenDay(frmPlayer& frm) {
  static const RefusedLists refused{
      {"lvwIPod", "Cannot load play history to 'iPod'..."},
      {"lvwSearch", "Cannot load play history to 'Searches'..."},
      {"lvwMostPlayed", "Cannot load play history to 'Most Played'..."},
      {"lvwFull", "Cannot load play history to 'Library'..."},
      {"lvwFavSecSongs", "Cannot load play history to 'Favorite'..."},
      {"lvwNewSongs", "Cannot load play history to 'New Songs'..."},
      {"lvwNotes", "Cannot load play history to 'Notes'..."},
      {"lvwWatchFLDR", "Cannot load play history to 'Watch Folder'..."},
  };
  controls::ListView* shown = frm.Playlists().GetVisibleList();
  if (RefuseList(shown, refused)) return;
  const QString day = stats::SelectedDayFolder(frm);
  frm.CloseAllPLWindows();
  BusyPointer busy;
  platform::DoEvents();
  if (!day.isEmpty()) stats::LoadPlayHistoryList(day + QStringLiteral("/todaysplays.log"), frm, *shown);
}

// Deletes the chosen day's folder, the one its entry was listed for: a
// real folder (never a link) right inside the daily plays folder.
bool DeleteDay(const QString& folder) {
  namespace fs = std::filesystem;
  const QString days = QDir::cleanPath(QFileInfo(stats::DailyPlaysFolder()).absoluteFilePath());
  const QFileInfo day(QDir::cleanPath(folder));
  if (day.absolutePath() != days || day.isSymLink() || !day.isDir()) return false;
  const fs::path path(QFile::encodeName(day.absoluteFilePath()).toStdString());
  std::error_code error;
  fs::remove_all(path, error);
  return !fs::exists(fs::symlink_status(path, error));
}

void RemoveChosenDay(frmPlayer& frm) {
  const QString day = frm.cboSongInfo(5).Text();
  const QString folder = stats::SelectedDayFolder(frm);
  if (frm.cboSongInfo(5).ListCount() > 0 && !folder.isEmpty() && QFileInfo(folder).isDir() && DeleteDay(folder)) {
    Notice(QStringLiteral("Play History ") + day + QStringLiteral(" Deleted!"));
    FillDays(frm);
    return;
  }
  Notice(QStringLiteral("There was a problem deleting ") + day + QStringLiteral("!"));
}

}  // namespace

void PlayHistoryButton(frmPlayer& frm, int Index) {
  if (Index == 116) return OpenOrClose(frm);
  if (Index == 120) return LoadChosenDay(frm);
  RemoveChosenDay(frm);
}

}  // namespace player::panels
