// SavePlaylist_v2: a list view to its list file in format 2.0. The lines
// go to a temporary file a piece at a time, as they are made, and that file
// is renamed over the old one only when all of it reached the disk, so a
// failed save keeps the old file whole and says so. A piece is half a
// megabyte, so that a 10 MB list costs twenty writes, not hundreds, and its
// buffer is reused: a buffer the size of the file would cost a fresh page
// of memory for every 4 KB written. Each line is written straight from the
// list's cells into the buffer.
#include <optional>

#include "frame/ReplaceFile.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/Playlists.h"

namespace lists {
namespace {

constexpr qsizetype kPieceBytes = 512 * 1024;

}  // namespace

bool Playlists::SavePlaylist_v2(const QString& sFilename, controls::ListView& lvwList) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SavePlaylist_v2")};
  const QString folder = modVariables::sBasePath + QStringLiteral("playlists/");
  std::optional<frame::FileReplacement> file;
  // playlists/ is made, with the profile folder above it when that was
  // removed while the player ran; a sub-folder named in sFilename is not.
  t.step([&] { MakeFolder(folder); });
  t.step([&] { file.emplace(folder + sFilename); });
  if (!file) return false;
  // Room for a piece and the longest line of most lists; a longer line
  // grows it.
  QByteArray piece(kPieceBytes + 4096, Qt::Uninitialized);
  qsizetype used = 0;
  StoredRowView cells;
  const int count = lvwList.ListItems.Count();
  for (int i = 1; i <= count && !t.left(); ++i) {
    t.step([&] {  // a retried row starts again at `used`
      lvwList.ListItems(i).SubItemTexts(1, cells);
      const qsizetype needed = used + PlaylistLineRoomV2(cells);
      if (needed > piece.size()) piece.resize(needed);
      used = WritePlaylistLineV2(piece.data() + used, cells) - piece.constData();
    });
    if (used >= kPieceBytes) {
      t.step([&] { file->Write(QByteArrayView(piece).first(used)); });
      if (file->Failed()) return false;  // reported once, not once a piece
      used = 0;
    }
  }
  if (t.left()) return false;
  bool saved = false;
  t.step([&] {
    file->Write(QByteArrayView(piece).first(used));
    file->Commit();
    saved = true;
  });
  return saved;
}

}  // namespace lists
