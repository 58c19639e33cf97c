#include "player/songinfo/PlayHistory.h"

#include <QFileInfo>
#include <vector>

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
  // The newest play first: the file holds them oldest first. The rows are
  // appended, never put on top one by one, which moves every row already
  // there each time (a history of 50,000 plays took seconds).
  t.step([&] {
    std::vector<QStringList>& records = plays.records;
    list.ListItems.Reserve(static_cast<int>(records.size()));
    for (; !records.empty(); records.pop_back()) {
      const QStringView cells[] = {records.back()[0], records.back()[1]};
      list.ListItems.Add(QString()).setSubItemTexts(1, cells);
    }
    if (list.ListItems.Count() > 0) list.setSelectedItem(list.ListItems(1));
  });
  t.step([&] { modAutoSizeListView::AutoSizeAllColumns(list); });
  t.step([&] { modAutoSizeListView::AutoSizeLastColumn(list); });
  t.step([&] { frm.Playlists().ReNumberList(list); });
  t.step([&] { list.SetFocus(); });
}

}  // namespace player::songinfo
