#include "player/songinfo/PlayHistory.h"

#include <QFileInfo>

#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/utilities/modAutoSizeListView.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace player::songinfo {

void LoadSongInfoPlayHistory(frmPlayer& frm, const QString& file) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSongInfoPlayHistory")};
  controls::ListView& list = frm.lvwPlayHistory;
  QString comment;
  t.step([&] { comment = songs::ReadSongComment(file); });
  t.step([&] { list.ListItems.Clear(); });
  if (!comment.startsWith(QStringLiteral("VLM:"))) return;
  const QString id = songs::StripSongIDTag(comment);
  if (!songs::IsSongID(id)) return;
  const QString history = songs::SongINIFolder(id) + QStringLiteral("/playhistory.log");
  if (!QFileInfo(history).isFile()) return;

  lists::OldRecords plays;
  t.step([&] { plays = lists::ReadOldRecords(frame::DecodeText(lists::ReadWholeFile(history)), 2); });
  // Each play goes on top, so the last one recorded ends first.
  for (const QStringList& play : plays.records) {
    t.step([&] {
      controls::ListItem row = list.ListItems.Add(1, QString());
      row.setSubItems(1, play[0]);
      row.setSubItems(2, play[1]);
      list.setSelectedItem(list.ListItems(1));
    });
  }
  t.step([&] { modAutoSizeListView::AutoSizeAllColumns(list); });
  t.step([&] { modAutoSizeListView::AutoSizeLastColumn(list); });
  t.step([&] { frm.Playlists().ReNumberList(list); });
  t.step([&] { list.SetFocus(); });
}

}  // namespace player::songinfo
