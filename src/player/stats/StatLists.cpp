#include "player/stats/StatLists.h"

#include "lists/PlaylistRowCells.h"
#include "player/stats/StatListFiles.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace player::stats {
namespace {

constexpr int kMostPlayedFields = 8;
constexpr int kNewSongsFields = 7;

// A read row shows its song's state: green a New Song, red a song counted
// as played in this run (red wins).
void ColourRows(frmPlayer& frm, controls::ListView& list, int fields) {
  for (int r = 1; r <= list.ListItems.Count(); ++r) {
    const controls::ListItem row = list.ListItems(r);
    const QString path = row.SubItems(fields);
    if (views::CheckIfNewSong(frm, path)) lists::SetRowColor(row, lists::kNewSongColor, fields);
    if (views::CheckForSongPlayed(frm, path)) lists::SetRowColor(row, lists::kPlayedColor, fields);
  }
}

}  // namespace

// Only the rows a counted play adds in this run belong to sMostPlayedTotal.
lists::LoadResult LoadMostPlayed(frmPlayer& frm) {
  const lists::LoadResult loaded = LoadStatList(QStringLiteral("mostplayed.vlm"), frm.lvwMostPlayed(),
                                                kMostPlayedFields, nullptr, QStringLiteral("LoadMostPlayed"));
  if (loaded != lists::LoadResult::NoFile) ColourRows(frm, frm.lvwMostPlayed(), kMostPlayedFields);
  return loaded;
}

lists::LoadResult LoadNewSongList(frmPlayer& frm) {
  return LoadStatList(QStringLiteral("newsongs.vlm"), frm.lvwNewSongs(0), kNewSongsFields, &frm.sNewSongsTotal,
                      QStringLiteral("LoadNewSongList"));
}

bool SaveMostPlayed_v2(frmPlayer& frm) {
  return SaveStatList(QStringLiteral("mostplayed.vlm"), frm.lvwMostPlayed(), kMostPlayedFields,
                      QStringLiteral("SaveMostPlayed_v2"));
}

bool SaveNewSongList_v2(frmPlayer& frm) {
  return SaveStatList(QStringLiteral("newsongs.vlm"), frm.lvwNewSongs(0), kNewSongsFields,
                      QStringLiteral("SaveNewSongList_v2"));
}

}  // namespace player::stats
