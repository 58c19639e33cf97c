/*
 * Wires the song lists' events to shared procedures. WireListEvents goes over the main lists, the
 * five search lists, the two New Songs lists and the favourites list, giving each the common
 * click, double-click, focus, key and drag handlers and a header sort. The search lists then get
 * their own focus and key-down handlers in place of those, and the notes, wheel and saved-playlist
 * controls get only what they need. Every handler names its Trap after the list's control name and
 * the event.
 */
#include "player/views/ListEvents.h"

#include "frame/Trap.h"
#include "platform/listview/ListView.h"
#include "player/decks/HotKeys.h"
#include "player/search/SearchBoxes.h"
#include "player/songinfo/SongInfoWindows.h"
#include "player/views/InfoPanel.h"
#include "player/views/MainPlaylistScroll.h"
#include "player/views/RowPath.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// Builds the Trap's procedure name: a list named lvwFull with "Click" gives "lvwFull_Click".
QString Proc(const controls::ListView& list, const char* event) {
  return list.Name() + QLatin1Char('_') + QLatin1String(event);
}

// The handlers every song list shares; `clicked` is the list a Click,
// KeyPress and MouseMove act on; `drags` whether a drag may start from it.
void WireFamily(frmPlayer& frm, controls::ListView& list, controls::ListView& clicked, bool drags) {
  // Click, KeyPress and MouseMove act on clicked; every caller passes the list itself for it.
  list.Click = [&frm, &clicked] { SongList_Click(frm, clicked); };
  list.DblClick = [&frm, &list] {
    frame::Trap t{QStringLiteral("frmPlayer"), Proc(list, "DblClick")};
    t.step([&] { songinfo::OpenSongInfoForPlaylistSong(frm); });
  };
  list.GotFocus = [] { modVariables::bTextFocus = true; };
  list.LostFocus = [] { modVariables::bTextFocus = false; };
  list.KeyDown = [&frm, &list](int& KeyCode, int&) {
    frame::Trap t{QStringLiteral("frmPlayer"), Proc(list, "KeyDown")};
    t.step([&] { decks::PlaylistKeyDown(frm, KeyCode); });
  };
  list.KeyUp = [&frm, &list](int& KeyCode, int&) {
    frame::Trap t{QStringLiteral("frmPlayer"), Proc(list, "KeyUp")};
    t.step([&] { decks::PlaylistKeyUp(frm, KeyCode); });
  };
  list.KeyPress = [&clicked](int& KeyAscii) { SongList_KeyPress(clicked, KeyAscii); };
  // Without drags no MouseMove handler is set, so no drag can start from this list.
  if (drags) list.MouseMove = [&clicked](int Button, int, float, float) { SongList_MouseMove(clicked, Button); };
}

// A header click sorts `list` by that header of its own columns.
void WireSort(frmPlayer& frm, controls::ListView& list) {
  list.ColumnClick = [&frm, &list](controls::ColumnHeader& header) {
    frame::Trap t{QStringLiteral("frmPlayer"), Proc(list, "ColumnClick")};
    t.step([&] { frm.Playlists().SortPlaylist(list, header); });
  };
}

}  // namespace

void SongList_Click(frmPlayer& frm, controls::ListView& list) {
  frame::Trap t{QStringLiteral("frmPlayer"), Proc(list, "Click")};
  const auto selected = list.SelectedItem();
  if (!selected) return;
  QString path;
  // A row whose path cannot be read stops here, leaving the info panel untouched.
  if (!t.step([&] { path = RowPath(list, RowNumber(*selected)); })) return;
  t.step([&] { LoadPlaylistSongInfo(frm, path); });
}

void SongList_MouseMove(controls::ListView& list, int Button) {
  // Only a left-button move over a list with a selection starts a drag.
  if (Button != controls::vbLeftButton || !list.SelectedItem()) return;
  frame::Trap t{QStringLiteral("frmPlayer"), Proc(list, "MouseMove")};
  t.step([&] { list.Drag(); });
}

void SongList_KeyPress(controls::ListView& list, int& KeyAscii) {
  // Sets KeyAscii to 0 when the list has at least one row; on an empty list the key is left as
  // typed.
  if (list.ListItems.Count() >= 1) KeyAscii = 0;
}

void lvwSearch_KeyDown(frmPlayer& frm, int index, int keyCode, int) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lvwSearch_KeyDown")};
  // Key codes 37 and 39 also select this search slot's label, before the usual deck key handling.
  if (keyCode == 37 || keyCode == 39) t.step([&] { search::lblSearches_Click(frm, index); });
  t.step([&] { decks::PlaylistKeyDown(frm, keyCode); });
}

void lvwSearch_GotFocus(frmPlayer& frm, int index) {
  modVariables::bTextFocus = true;
  search::MarkActiveSearchBox(frm, index);
}

void WireListEvents(frmPlayer& frm) {
  for (controls::ListView* list : {&frm.lvwFull(), &frm.lvwAutoDJList(), &frm.lvwDJPlaylist(), &frm.lvwRequests(),
                                   &frm.lvwWatchFLDR(), &frm.lvwMostPlayed(), &frm.lvwIPod()}) {
    WireFamily(frm, *list, *list, true);
    WireSort(frm, *list);
  }
  for (int i = 0; i <= 4; ++i) {
    controls::ListView& list = frm.lvwSearch(i);
    WireFamily(frm, list, list, true);
    WireSort(frm, list);
    // Set after WireFamily, these replace its GotFocus and KeyDown; KeyUp, LostFocus and the other
    // shared handlers stay.
    list.GotFocus = [&frm, i] { lvwSearch_GotFocus(frm, i); };
    list.KeyDown = [&frm, i](int& KeyCode, int& Shift) { lvwSearch_KeyDown(frm, i, KeyCode, Shift); };
  }
  // New Songs: the review list never starts a drag, and a header click on
  // it sorts the review list itself by its own header.
  for (int i : {0, 1}) {
    WireFamily(frm, frm.lvwNewSongs(i), frm.lvwNewSongs(i), i == 0);
    WireSort(frm, frm.lvwNewSongs(i));
  }
  WireFamily(frm, frm.lvwFavSecSongs(0), frm.lvwFavSecSongs(0), true);
  WireSort(frm, frm.lvwFavSecSongs(0));
  // The notes list takes the decks' hot keys too.
  controls::ListView& notes = frm.lvwNotes();
  // Only key handlers are set: the notes list gets no click, sort or drag.
  notes.KeyDown = [&frm](int& KeyCode, int&) { decks::PlaylistKeyDown(frm, KeyCode); };
  notes.KeyUp = [&frm](int& KeyCode, int&) { decks::PlaylistKeyUp(frm, KeyCode); };
  frm.PlaylistWheel.WheelScroll = [&frm](std::int16_t& Shift, std::int16_t& zDelta, float& X, float& Y) {
    PlaylistWheel_WheelScroll(frm, Shift, zDelta, X, Y);
  };
  controls::ListView& saved = frm.lvwSavedPlaylists();
  // Sets bSearchFocus, not the bTextFocus that the song lists set.
  saved.GotFocus = [&frm] { frm.bSearchFocus = true; };
  saved.LostFocus = [&frm] { frm.bSearchFocus = false; };
}

}  // namespace player::views
