// From a list's selected row to its song's path: the "Filename" column of
// the row that the number in the selected row's first column names.
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "player/decks/Decks.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

// The path of `list`'s selected row; "" without a selected row. A list
// without a "Filename" column or a row number that names no row fails.
QString SelectedPath(controls::ListView& list) {
  const auto selected = list.SelectedItem();
  if (!selected) return {};
  int column = 0;
  for (int k = 1; k <= list.ColumnHeaders.Count(); ++k)
    if (list.ColumnHeaders(k).Text() == u"Filename") {
      column = k;
      break;
    }
  bool ok = false;
  const int row = selected->Text().trimmed().toInt(&ok);
  if (column == 0 || !ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  controls::ListItem item = list.ListItems(row);
  return column == 1 ? item.Text() : item.SubItems(column - 1);
}

}  // namespace

QString GetSelectedFilename(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("GetSelectedFilename")};
  controls::ListView* list = frm.Playlists().GetVisibleList();
  if (!list || list->Name() == u"lvwNotes" || list->ListItems.Count() == 0) return {};
  QString path;
  t.step([&] { path = SelectedPath(*list); });
  if (t.left() || path.isEmpty()) return {};
  modErrorHandling::LogEvent(QStringLiteral("Selected filename: ") + path);
  return path;
}

void LoadSong(frmPlayer& frm, bool bPlayer1, controls::ListView& lvwList, bool bRemove) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSong")};
  QString path;
  if (!t.step([&] { path = SelectedPath(lvwList); }) || path.isEmpty()) return;
  modErrorHandling::LogEvent(QStringLiteral("Load Song"));
  t.step([&] { LoadSongByFilename(frm, bPlayer1, path, bRemove, false); });
}

}  // namespace player::decks
