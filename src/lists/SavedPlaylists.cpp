// The saved playlists: listing them, loading the chosen one into the list
// shown, and saving the list shown under a name.
#include <QDir>

#include "frame/ReplaceFile.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"
#include "lists/RowSnapshot.h"
#include "lists/SavedPlaylistNames.h"
#include "platform/Events.h"

namespace lists {
namespace {

// The More menu's panels: the saved playlists, Save Playlist As and the play
// history, and the pointer that joins them to the menu.
constexpr int kMoreMenuSubWindows[] = {111, 115, 119, 21};

}  // namespace

void Playlists::LoadSavedPlaylists() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSavedPlaylists")};
  controls::ListView& list = frm_.lvwSavedPlaylists();
  // A folder that cannot be listed leaves the list empty.
  if (!t.step([&] { list.ListItems.Clear(); })) return;
  t.step([&] {
    FileBox_.setPath(SavedFolder());
    for (int i = 0; i < FileBox_.ListCount(); ++i) {
      const QString& name = FileBox_.List(i);
      if (name.right(4).toLower() != u".spl") continue;
      controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
      row.setSubItems(1, name.left(name.size() - 4));
    }
  });
}

void Playlists::LoadSelectedSavedPlaylist() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSelectedSavedPlaylist")};
  QString name;
  controls::ListView* target = nullptr;
  bool chosen = false;
  t.step([&] {
    controls::ListView& saved = frm_.lvwSavedPlaylists();
    name = saved.ListItems(SelectedRowNumber(saved)).SubItems(1);
    target = GetVisibleList();
    chosen = target != nullptr;
  });
  if (chosen) LoadPlaylist(QStringLiteral("saved/") + name + QStringLiteral(".spl"), *target);
}

bool Playlists::SaveSpecialPlaylist(const QString& sName, const QString& sLocation) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SaveSpecialPlaylist")};
  bool ready = false;
  controls::ListView* list = nullptr;
  int filename = 0;
  t.step([&] {
    if (!IsPlainPlaylistName(sName))
      throw platform::VbError(platform::vbErrBadFileName, QStringLiteral("Bad playlist name: ") + sName);
    if (!QDir(sLocation).exists() && !QDir().mkdir(sLocation))
      throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + sLocation);
    list = GetVisibleList();
    if (!list) throw platform::VbError(platform::vbErrObjectNotSet, QStringLiteral("No song list is shown"));
    filename = FilenameSubItem(*list);
    ready = true;
  });
  if (!ready) return false;

  // Cells 2 to 6 and the Filename column, wherever it stands: Most Played
  // and New Songs keep their play counts and dates to themselves.
  QString text;
  const int count = list->ListItems.Count();
  // Events run after each row: the bounds are checked again each time.
  for (int i = 1; i <= count && i <= list->ListItems.Count(); ++i) {
    if (!t.step([&] {
          const controls::ListItem row = list->ListItems(i);
          AppendPlaylistLineV2(text, {row.SubItems(1), row.SubItems(2), row.SubItems(3), row.SubItems(4),
                                      row.SubItems(5), row.SubItems(filename)});
        }))
      return false;
    platform::DoEventsEachFrame();
  }
  bool saved = false;
  t.step([&] {
    const QString folder = sLocation + QStringLiteral("/");
    frame::ReplaceFile(folder + SavedPlaylistFile(folder, sName), text.toUtf8());
    saved = true;
  });
  return saved;
}

void Playlists::CloseAllMoreMenuSubWindows() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CloseAllMoreMenuSubWindows")};
  for (int index : kMoreMenuSubWindows) t.step([&] { frm_.picPLMenu()(index).hide(); });
}

bool Playlists::AnyMoreMenuSubWindowOpen() {
  for (int index : kMoreMenuSubWindows)
    if (frm_.picPLMenu()(index).Visible()) return true;
  return false;
}

}  // namespace lists
