// The window's list views: their names, their columns and the pages that
// show them. Every song list numbers its rows in its own text and keeps the
// song's fields as sub-items, the path last under "Filename".
#include <QHeaderView>

#include "platform/listview/ListViewWidget.h"
#include "platform/controls/VbColor.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

const QStringList kPlaylistColumns = {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Filename"};
const QStringList kMostPlayedColumns = {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Plays", "Last Play",
                                        "Filename"};
const QStringList kNewSongsColumns = {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Last Play", "Filename"};

// Column widths in twips by header; the path fills the rest.
double WidthOf(const QString& header) {
  if (header == u"Num") return 750;
  if (header == u"BPM" || header == u"Time" || header == u"Plays") return 900;
  if (header == u"Title" || header == u"Artist") return 3300;
  if (header == u"Genre" || header == u"Last Play") return 1500;
  return 4000;
}

void Columns(controls::ListView& list, const QStringList& headers) {
  for (const QString& header : headers) list.ColumnHeaders.Add(header, WidthOf(header));
}

// A song list: named, dark, full-row selection, shown on `page`.
void SongList(controls::ListView& list, const QString& name, int index, const QStringList& headers,
              controls::PictureBox* page) {
  list.setName(name);
  list.setIndex(index);
  list.setFullRowSelect(true);
  list.setHideSelection(false);
  list.setLabelEdit(false);
  list.setForeColor(controls::vbWhite);
  list.setBackColor(face::kWell);
  Columns(list, headers);
  if (page) list.View(page)->Move(0, 0, page->Width(), page->Height());
}

}  // namespace

void frmPlayer::BuildLists() {
  SongList(lvwSearch_[0], QStringLiteral("lvwSearch"), 0, kPlaylistColumns, &picPlaylists(0));
  for (int i = 1; i <= 4; ++i) SongList(lvwSearch_[i], QStringLiteral("lvwSearch"), i, kPlaylistColumns, &picPlaylists(0));
  SongList(lvwFull_, QStringLiteral("lvwFull"), -1, kPlaylistColumns, &picPlaylists(1));
  SongList(lvwMostPlayed_, QStringLiteral("lvwMostPlayed"), -1, kMostPlayedColumns, &picPlaylists(2));
  SongList(lvwDJPlaylist_, QStringLiteral("lvwDJPlaylist"), -1, kPlaylistColumns, &picPlaylists(3));
  SongList(lvwAutoDJList_, QStringLiteral("lvwAutoDJList"), -1, kPlaylistColumns, &picPlaylists(4));
  SongList(lvwRequests_, QStringLiteral("lvwRequests"), -1, kPlaylistColumns, &picPlaylists(5));
  SongList(lvwWatchFLDR_, QStringLiteral("lvwWatchFLDR"), -1, kPlaylistColumns, &picPlaylists(6));
  SongList(lvwNotes_, QStringLiteral("lvwNotes"), -1, {"Note", "Full Note"}, &picPlaylists(7));
  SongList(lvwFavSecSongs_[0], QStringLiteral("lvwFavSecSongs"), 0, kPlaylistColumns, &picPlaylists(8));
  SongList(lvwNewSongs_[0], QStringLiteral("lvwNewSongs"), 0, kNewSongsColumns, &picPlaylists(9));
  SongList(lvwNewSongs_[1], QStringLiteral("lvwNewSongs"), 1, kNewSongsColumns, &picPlaylists(9));
  lvwNewSongs_[1].setVisible(false);
  SongList(lvwIPod_, QStringLiteral("lvwIPod"), -1, kPlaylistColumns, &picPlaylists(10));
  picPLMenu_.Load(161, &picPlaylists(10));
  // Lists that are never shown on a page of their own.
  SongList(lvwWatchFLDRTemp_, QStringLiteral("lvwWatchFLDRTemp"), -1, kPlaylistColumns, nullptr);
  SongList(lvwFavSections_, QStringLiteral("lvwFavSections"), -1, {"Section"}, nullptr);
  SongList(lvwSavedPlaylists_, QStringLiteral("lvwSavedPlaylists"), -1, {"Playlist"}, nullptr);
  lvwEventLog_.setName(QStringLiteral("lvwEventLog"));
  lvwEventLog_.setIndex(2);
  lvwEventLog_.setBackColor(face::kWell);
  lvwEventLog_.setForeColor(controls::vbWhite);
  lvwEventLog_.ColumnHeaders.Add(QStringLiteral("Event"), 9000);
  lvwEventLog_.ColumnHeaders.Add(QStringLiteral("Time"), 1500);
  lvwEventLog_.View(picEventLog)->Move(75, 75, 12885, 5160);
}

}  // namespace player
