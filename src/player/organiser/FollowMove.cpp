/*
 * Carries a moved song's Watch Folder row into the Library, then points the lists at its new path.
 * TakeWatchRow lifts the row (five cells plus the path) out of lvwWatchFLDR, AddToLibrary appends
 * it to lvwFull with a colour, and FollowMovedSong runs both and then the re-link, as steps of the
 * Trap.
 */
#include "player/organiser/FollowMove.h"

#include "lists/PlaylistRowCells.h"
#include "player/organiser/Relink.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace player::organiser {

std::optional<lists::StoredRow> TakeWatchRow(frmPlayer& frm, const QString& path) {
  controls::ListView& watch = frm.lvwWatchFLDR();
  const int column = ::lists::FilenameSubItem(watch);
  for (int row = 1; row <= watch.ListItems.Count(); ++row) {
    const controls::ListItem source = watch.ListItems(row);
    if (source.SubItems(column) != path) continue;
    const lists::StoredRow taken{source.SubItems(1), source.SubItems(2), source.SubItems(3),
                                 source.SubItems(4), source.SubItems(5), path};
    watch.ListItems.Remove(row);
    frm.Playlists().ReNumberList(watch);
    return taken;
  }
  return std::nullopt;
}

void AddToLibrary(frmPlayer& frm, const lists::StoredRow& row) {
  controls::ListItem added = ::lists::AppendPlaylistRow(frm.lvwFull(), row);
  // Played wins over new, so a song that is both played and new shows red.
  const long colour = views::CheckForSongPlayed(frm, row.Filename) ? controls::vbRed
                      : views::CheckIfNewSong(frm, row.Filename)   ? controls::vbGreen
                                                                   : controls::vbWhite;
  ::lists::SetRowColor(added, colour, 6);
}

namespace {

// The Watch Folder row naming `path` moved to the end of the Library.
void HandOverToLibrary(frmPlayer& frm, const QString& path) {
  if (const std::optional<lists::StoredRow> row = TakeWatchRow(frm, path)) AddToLibrary(frm, *row);
}

}  // namespace

void FollowMovedSong(frmPlayer& frm, frame::Trap& t, const QString& from, const QString& to) {
  // The handover has to come before the re-link: once the Watch Folder row names `to`,
  // TakeWatchRow no longer finds it under `from`.
  t.step([&] { HandOverToLibrary(frm, from); });
  frm.sWatchFldrTotal.remove(from);
  t.step([&] { UpdatePlaylistFilenames(frm, from, to); });
}

}  // namespace player::organiser
