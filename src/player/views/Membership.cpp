/*
 * The four Check functions look a path up in one of the window's path sets, while FindInPlaylist
 * scans a list's rows cell by cell.
 */
#include "player/views/Membership.h"

#include "platform/listview/ListView.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// An empty path is turned away before the set is asked.
bool Member(const lists::PathSet& set, QStringView path) { return !path.isEmpty() && set.contains(path); }

}  // namespace

bool CheckIfNewSong(frmPlayer& frm, QStringView path) { return Member(frm.sNewSongsTotal, path); }
bool CheckForSongPlayed(frmPlayer& frm, QStringView path) { return Member(frm.sSongsPlayedTotal, path); }
bool CheckForSongInWatchFldr(frmPlayer& frm, QStringView path) { return Member(frm.sWatchFldrTotal, path); }
bool CheckForSongInMostPlayed(frmPlayer& frm, QStringView path) { return Member(frm.sMostPlayedTotal, path); }

bool FindInPlaylist(controls::ListView& list, const QString& path) {
  int column = -1;
  // Headers count from 1 and sub-items from 0, so header c is sub-item c-1. The loop stops at the
  // first Filename header.
  for (int c = 1; c <= list.ColumnHeaders.Count() && column < 0; ++c)
    if (list.ColumnHeaders(c).Text() == u"Filename") column = c - 1;
  if (column < 0) return false;
  for (int row = 1; row <= list.ListItems.Count(); ++row)
    if (list.ListItems(row).SubItems(column) == path) return true;
  return false;
}

}  // namespace player::views
