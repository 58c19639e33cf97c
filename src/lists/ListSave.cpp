// SavePlaylist_v2: a list view to its list file in format 2.0. The lines
// are built first and written through a temporary file renamed over the
// old one, so a failed save keeps the old file whole and says so.
#include <QDir>

#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"

namespace lists {

bool Playlists::SavePlaylist_v2(const QString& sFilename, controls::ListView& lvwList) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SavePlaylist_v2")};
  const QString folder = modVariables::sBasePath + QStringLiteral("playlists/");
  // Only playlists/ itself is made; a sub-folder named in sFilename is not.
  t.step([&] {
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
      throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + folder);
  });
  QString text;
  const int count = lvwList.ListItems.Count();
  for (int i = 1; i <= count && !t.left(); ++i)
    t.step([&] { AppendPlaylistLineV2(text, StoredRowOf(lvwList.ListItems(i))); });
  if (t.left()) return false;
  bool saved = false;
  t.step([&] {
    ReplaceFile(folder + sFilename, text.toUtf8());
    saved = true;
  });
  return saved;
}

}  // namespace lists
