/*
 * Deletes a song file and then clears its rows from every song list. DeleteFile checks the path
 * without following links and removes it, reporting any error through an error code rather than
 * throwing. It then checks whether the path is still there before handing on to
 * RemoveItemFromAllLists. That function filters by extension and announces the deletion.
 * RemoveSongRows gathers the five search lists and eight other lists, and RemoveRowsOf strips
 * matching rows from each of them.
 */
#include "player/library/SongDeletion.h"

#include <filesystem>
#include <system_error>

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "player/window/frmPlayer.h"

namespace player::library {
namespace {

// The file itself, not what a link points at: a link is no song file here.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  // On a status error the type is not regular, so an unreadable path counts as no file.
  return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular;
}

bool StillThere(const std::filesystem::path& path) {
  std::error_code ec;
  // Any result other than not_found counts as present, an unreadable status included, so doubt
  // reports a failed delete.
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

void Announce(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
}

// Every row of `list` whose path is `sFile` goes; the list is renumbered
// when it lost one.
void RemoveRowsOf(frmPlayer& frm, controls::ListView& list, const QString& sFile) {
  if (list.ListItems.Count() == 0) return;
  const int column = ::lists::FilenameSubItem(list);
  bool removed = false;
  // Walks from the last row down, so removing a row never shifts a row yet to be checked: with
  // matches at rows 2 and 3, row 3 goes first, then row 2.
  for (int row = list.ListItems.Count(); row >= 1; --row) {
    if (list.ListItems(row).SubItems(column) != sFile) continue;
    list.ListItems.Remove(row);
    removed = true;
  }
  // Renumbered once, after all removals, not once per row.
  if (removed) frm.Playlists().ReNumberList(list);
}

}  // namespace

void DeleteFile(frmPlayer& frm, const QString& sFile) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("DeleteFile")};
  const std::filesystem::path path(sFile.toStdString());
  if (sFile.isEmpty() || !IsRegularFile(path)) return;
  t.step([&] {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  });
  if (t.left()) return;
  if (StillThere(path)) {
    t.step([] { AnnounceDeleteFailed(); });
    return;
  }
  t.step([&] { RemoveItemFromAllLists(frm, sFile); });
}

void RemoveItemFromAllLists(frmPlayer& frm, const QString& sFile) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("RemoveItemFromAllLists")};
  const QString ending = sFile.right(4).toLower();
  // The last four characters, lower-cased: "Song.MP3" passes, while "song.wma" gets no message and
  // its rows stay.
  if (ending != u".mp3" && ending != u".ogg") return;
  t.step([] { Announce(QStringLiteral("File Deleted!")); });
  RemoveSongRows(frm, sFile, t);
}

void RemoveSongRows(frmPlayer& frm, const QString& sFile, frame::Trap& t) {
  std::vector<controls::ListView*> lists;
  for (int i = 0; i <= 4; ++i) lists.push_back(&frm.lvwSearch(i));
  for (controls::ListView* list : {&frm.lvwFull(), &frm.lvwMostPlayed(), &frm.lvwDJPlaylist(), &frm.lvwAutoDJList(),
                                   &frm.lvwRequests(), &frm.lvwWatchFLDR(), &frm.lvwFavSecSongs(0),
                                   &frm.lvwNewSongs(0)})
    lists.push_back(list);
  for (controls::ListView* list : lists) t.step([&] { RemoveRowsOf(frm, *list, sFile); });
}

void AnnounceDeleteFailed() { Announce(QStringLiteral("There was a problem deleting the file!")); }

}  // namespace player::library
