#include "player/favorites/Favorites.h"

#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "lists/RowSnapshot.h"
#include "player/views/InfoPanel.h"
#include "player/window/frmPlayer.h"

namespace player::favorites {
namespace {

constexpr int kFilenameSubItem = 6;

// The name in the selected row of the sections list; "" when none is
// selected.
QString SelectedSection(frmPlayer& frm) {
  controls::ListView& sections = frm.lvwFavSections();
  if (!sections.SelectedItem()) return {};
  const int row = lists::SelectedRowNumber(sections);
  return sections.ListItems(row).SubItems(lists::SubItemOfHeader(sections, QStringLiteral("Section")));
}

}  // namespace

void LoadFavoriteSections(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadFavoriteSections")};
  controls::ListView& sections = frm.lvwFavSections();
  t.step([&] { sections.ListItems.Clear(); });
  for (const char* name : {"General", "Dance", "Slow", "Classic Winners", "Dance Floor Savers", "Rock", "Classic Rock",
                           "Pop", "Country", "Hip-Hop", "Rap", "Latin"})
    t.step([&] {
      sections.ListItems.Add(QString::number(sections.ListItems.Count() + 1)).setSubItems(1, QString::fromLatin1(name));
    });
  // Nothing is selected here: the first row added is the list's selected
  // row, so "General", the section the page shows first, shows highlighted
  // from the filling on.
}

lists::LoadResult LoadSongsFromFavSection(frmPlayer& frm, const QString& section, controls::ListView& list) {
  list.ListItems.Clear();
  const lists::LoadResult loaded =
      frm.Playlists().LoadPlaylist(QStringLiteral("favorites/") + section + QStringLiteral(".lst"), list);
  // A section whose file could not be read is shown as none, so that an
  // add to it is refused like an add to any unreadable section instead of
  // saving the empty list over its songs.
  if (&list == &frm.lvwFavSecSongs(0)) frm.sShownFavSection = loaded == lists::LoadResult::Failed ? QString() : section;
  return loaded;
}

int FavoriteRowOf(controls::ListView& list, const QString& path) {
  const int count = list.ListItems.Count();
  for (int i = 1; i <= count; ++i)
    if (list.ListItems(i).SubItems(kFilenameSubItem) == path) return i;
  return 0;
}

void lvwFavSections_MouseUp(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lvwFavSections_MouseUp")};
  t.step([&] { frm.CloseAllPLWindows(); });
  QString section;
  if (!t.step([&] { section = SelectedSection(frm); }) || section.isEmpty()) return;
  controls::ListView& songs = frm.lvwFavSecSongs(0);
  t.step([&] { LoadSongsFromFavSection(frm, section, songs); });
  t.step([&] { songs.SetFocus(); });
  // The count follows the section now shown, songs or none.
  t.step([&] { views::SetCountLine(frm, songs.ListItems.Count()); });
  t.step([&] { views::AutoUpdatePlaylistSongInfo(frm); });
}

void WireFavoriteSections(frmPlayer& frm) {
  controls::ListView& sections = frm.lvwFavSections();
  sections.MouseUp = [&frm](int, int, float, float) { lvwFavSections_MouseUp(frm); };
  sections.KeyUp = [&frm](int&, int&) {
    frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lvwFavSections_KeyUp")};
    QString selected;
    if (!t.step([&] { selected = SelectedSection(frm); })) return;
    if (!selected.isEmpty() && selected != frm.sShownFavSection) lvwFavSections_MouseUp(frm);
  };
}

}  // namespace player::favorites
