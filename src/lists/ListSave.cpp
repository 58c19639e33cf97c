// SavePlaylist_v2: a list view to its list file in format 2.0. The lines
// go to a temporary file a piece at a time, as they are made, and that file
// is renamed over the old one only when all of it reached the disk, so a
// failed save keeps the old file whole and says so. The pieces are small
// and their buffer is reused: a buffer the size of the file would cost a
// fresh page of memory for every 4 KB written.
#include <optional>

#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"

namespace lists {
namespace {

constexpr qsizetype kPieceBytes = 64 * 1024;

}  // namespace

bool Playlists::SavePlaylist_v2(const QString& sFilename, controls::ListView& lvwList) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SavePlaylist_v2")};
  const QString folder = modVariables::sBasePath + QStringLiteral("playlists/");
  std::optional<FileReplacement> file;
  // playlists/ is made, with the profile folder above it when that was
  // removed while the player ran; a sub-folder named in sFilename is not.
  t.step([&] { MakeFolder(folder); });
  t.step([&] { file.emplace(folder + sFilename); });
  if (!file) return false;
  QByteArray piece;
  piece.reserve(kPieceBytes + 4096);
  const int count = lvwList.ListItems.Count();
  for (int i = 1; i <= count && !t.left(); ++i) {
    const qsizetype lineStart = piece.size();
    t.step([&] {
      piece.truncate(lineStart);  // a retried row starts again
      AppendPlaylistLineV2(piece, StoredRowOf(lvwList.ListItems(i)));
    });
    if (piece.size() >= kPieceBytes) {
      t.step([&] { file->Write(piece); });
      if (file->Failed()) return false;  // reported once, not once a piece
      piece.truncate(0);                 // keeps its room
    }
  }
  if (t.left()) return false;
  bool saved = false;
  t.step([&] {
    file->Write(piece);
    file->Commit();
    saved = true;
  });
  return saved;
}

}  // namespace lists
