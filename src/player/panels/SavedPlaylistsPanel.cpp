// The saved playlists panel picPLMenu(111): its More-menu entry (109) opens
// or closes it, Ok (113) loads the chosen saved playlist into the list
// shown, Remove (112) deletes the chosen one.
#include <QFileInfo>
#include <filesystem>

#include "frame/Messages.h"
#include "lists/Playlists.h"
#include "lists/SavedPlaylistNames.h"
#include "player/panels/BusyPointer.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/panels/ListRefusal.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

void OpenOrClose(frmPlayer& frm) {
  if (ToggleMoreMenuPanel(frm, 111, 3465)) frm.Playlists().LoadSavedPlaylists();
}

void LoadChosen(frmPlayer& frm) {
  static const RefusedLists refused{
      {"lvwIPod", "Cannot load saved playlists to 'iPod'..."},
      {"lvwSearch", "Cannot load saved playlists to 'Searches'..."},
      {"lvwMostPlayed", "Cannot load saved playlists to 'Most Played'..."},
      {"lvwFull", "Cannot load saved playlists to 'Library'..."},
      {"lvwFavSecSongs", "Cannot load saved playlists to 'Favorites'..."},
      {"lvwNewSongs", "Cannot load saved playlists to 'New Songs'..."},
      {"lvwNotes", "Cannot load saved playlists to 'Notes'..."},
      {"lvwWatchFLDR", "Cannot load saved playlists to 'Watch List'..."},
  };
  if (RefuseList(frm.Playlists().GetVisibleList(), refused)) return;
  controls::ListView& saved = frm.lvwSavedPlaylists();
  // Nothing chosen, nothing to load: without a chosen row the load would
  // have no name to read and would fail with an error the DJ did not cause.
  if (saved.ListItems.Count() == 0 || !saved.SelectedItem()) return;
  BusyPointer busy;
  frm.CloseAllPLWindows();
  frm.Playlists().LoadSelectedSavedPlaylist();
}

// The chosen saved playlist goes by the name its own row shows, never by a
// row number: after a sort the numbers no longer follow the rows.
void RemoveChosen(frmPlayer& frm) {
  controls::ListView& saved = frm.lvwSavedPlaylists();
  const std::optional<controls::ListItem> chosen = saved.SelectedItem();
  if (saved.ListItems.Count() == 0 || !chosen) return;
  BusyPointer busy;
  const QString name = chosen->SubItems(1);
  if (lists::IsPlainPlaylistName(name)) {
    const QString folder = lists::SavedFolder();
    const QString path = folder + lists::SavedPlaylistFile(folder, name);
    const std::filesystem::path file(path.toStdString());
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) std::filesystem::remove(file, ec);
    if (QFileInfo::exists(path)) frame::AddNewBasicMessage(QStringLiteral("There was a problem deleting the file!"));
  }
  saved.ListItems.Remove(chosen->Index());
  frm.Playlists().ReNumberList(saved);
  if (const auto now = saved.SelectedItem()) {
    saved.setSelectedItem(now);
    controls::ListItem(*now).EnsureVisible();
  }
}

}  // namespace

void SavedPlaylistsButton(frmPlayer& frm, int Index) {
  switch (Index) {
    case 109: return OpenOrClose(frm);
    case 112: return RemoveChosen(frm);
    case 113: return LoadChosen(frm);
    default: return;
  }
}

}  // namespace player::panels
