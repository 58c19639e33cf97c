// AddToPlaylist: the selected song of the list shown copied to the end of
// a queue list (DJ Playlist, Auto-DJ list, Requests), with an event line
// and a ticker confirmation. Each field is taken from the source's column
// of that name, so Most Played and New Songs, whose extra columns stand
// before Filename, give the same row as the Library.
#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"
#include "lists/RowSnapshot.h"

namespace lists {
namespace {

QString DestinationName(const controls::ListView& list) {
  if (list.Name() == u"lvwDJPlaylist") return QStringLiteral("DJ Playlist");
  if (list.Name() == u"lvwAutoDJList") return QStringLiteral("Auto-DJ Playlist");
  if (list.Name() == u"lvwRequests") return QStringLiteral("Request List");
  return {};
}

// The text of the source's column headed `header`; "" when it has none.
QString CellByHeader(const controls::ListItem& row, const QString& header) {
  const int j = SubItemOfHeader(row.Owner(), header);
  return j == 0 ? QString() : row.SubItems(j);
}

// Song files with the hidden attribute count as missing, as they always did.
bool SongFileExists(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && !info.isHidden();
}

}  // namespace

void Playlists::AddToPlaylist(controls::ListView* lvwSource, controls::ListView* lvwDest) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddToPlaylist")};
  if (frm_.bCommandMode || frm_.bSearching) return;
  if (frm_.txtNote().Visible() && frm_.lvwNotes().Visible()) return;
  if (!lvwSource || !lvwDest || lvwSource->ListItems.Count() == 0) return;

  StoredRow song;
  bool read = false;
  t.step([&] {
    const controls::ListItem row = lvwSource->ListItems(SelectedRowNumber(*lvwSource));
    song = {CellByHeader(row, QStringLiteral("BPM")),   CellByHeader(row, QStringLiteral("Title")),
            CellByHeader(row, QStringLiteral("Artist")), CellByHeader(row, QStringLiteral("Time")),
            CellByHeader(row, QStringLiteral("Genre")),  row.SubItems(FilenameSubItem(*lvwSource))};
    read = true;
  });
  if (!read || !SongFileExists(song.Filename)) return;

  std::optional<controls::ListItem> added;
  if (!t.step([&] { added = AppendPlaylistRow(*lvwDest, song); }) || !added) return;
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Add to playlist: ") + song.Filename); });
  t.step([&] {
    if (!CheckForSongPlayed(song.Filename)) return;
    SetRowColor(*added, kPlayedColor, 5);
    lvwDest->Refresh();
  });
  t.step([&] { frm_.TurnOffPlayerMessages(); });
  t.step([&] {
    frame::AddNewMessage(song.Title + QStringLiteral(" - ") + song.Artist + QStringLiteral("\r\nAdded to ") +
                             DestinationName(*lvwDest) + QStringLiteral("!"),
                         QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
  });
  t.step([&] {
    const double holder = frm_.picMessHolder().Height();
    frm_.picMainMessage().setTop(holder - holder / 3);
  });
}

}  // namespace lists
