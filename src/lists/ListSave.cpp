// SavePlaylist_v2: a list view to its list file in format 2.0. The lines
// are built first and written through a temporary file renamed over the
// old one, so a failed save keeps the old file whole and says so.
#include <QFileInfo>

#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"

namespace lists {

bool Playlists::SavePlaylist_v2(const QString& sFilename, controls::ListView& lvwList) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SavePlaylist_v2")};
  const QString folder = modVariables::sBasePath + QStringLiteral("playlists/");
  // playlists/ is made, with the profile folder above it when that was
  // removed while the player ran; a sub-folder named in sFilename is not.
  t.step([&] { MakeFolder(folder); });
  // One buffer, sized by the file it replaces (most saves change a few
  // rows), takes each row's bytes straight from the list's cells.
  QByteArray bytes;
  bytes.reserve(QFileInfo(folder + sFilename).size() + 4096);
  const int count = lvwList.ListItems.Count();
  for (int i = 1; i <= count && !t.left(); ++i) {
    const qsizetype lineStart = bytes.size();
    t.step([&] {
      bytes.truncate(lineStart);  // a retried row starts again
      AppendPlaylistLineV2(bytes, StoredRowOf(lvwList.ListItems(i)));
    });
  }
  if (t.left()) return false;
  bool saved = false;
  t.step([&] {
    ReplaceFile(folder + sFilename, bytes);
    saved = true;
  });
  return saved;
}

}  // namespace lists
