#include "player/library/AddRemoveList.h"

#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "lists/AddRemoveListFile.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistRowCells.h"
#include "player/library/SongDeletion.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::library {
namespace {

// The song's stored BPM, "0.0" when it has none.
QString StoredBPM(const QString& path) {
  const QString bpm = songs::QuerySongInfo(path, QStringLiteral("BPM"));
  return bpm.isEmpty() || bpm == u"NONE" ? QStringLiteral("0.0") : bpm;
}

void Add(frmPlayer& frm, const ::lists::AddRemoveRecord& r) {
  ::lists::AppendPlaylistRow(frm.lvwFull(), {StoredBPM(r.Filename), r.Title, r.Artist, r.Time, r.Genre, r.Filename});
}

void Remove(frmPlayer& frm, const QString& path) {
  controls::ListView& library = frm.lvwFull();
  const int column = ::lists::FilenameSubItem(library);
  const int rows = library.ListItems.Count();
  for (int row = 1; row <= rows; ++row) {
    if (library.ListItems(row).SubItems(column) != path) continue;
    library.ListItems.Remove(row);
    frm.Playlists().ReNumberList(library);
    return;
  }
}

}  // namespace

void PerformRefreshSongsOperations(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PerformRefreshSongsOperations")};
  const QString path = ::lists::AddRemoveListFile();
  if (!QFileInfo(path).isFile()) return;
  ::lists::AddRemoveList list;
  if (!t.step([&] { list = ::lists::ReadAddRemoveList(frame::DecodeText(::lists::ReadWholeFile(path))); })) return;
  for (const ::lists::AddRemoveRecord& record : list.records) {
    if (record.Operation == u"ADD")
      t.step([&] { Add(frm, record); });
    else if (record.Operation == u"REMOVE")
      t.step([&] { Remove(frm, record.Filename); });
    if (t.left()) return;
  }
  // A record cut short by the end of the file ends it: the records before
  // it are applied and the file goes, so that none is applied twice.
  if (list.recordCutShort)
    t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Add-remove list ends inside a record: ") + path); });
  t.step([&] { DeleteFile(frm, path); });
}

}  // namespace player::library
