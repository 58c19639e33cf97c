/*
 * Builds the list-test fixture on PlayerTest. SetUp makes the saved and favorites playlist
 * folders, keeps the main window and its Playlists, and shows the DJ Playlist. Show tries pages 0
 * to 10 in order until the list is on screen. The other helpers add rows, read a column back, and
 * return the session's error text, the logged start-up events and the ticker caption.
 */
#include "ListsTest.h"

#include <QDir>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/views/PageSwitch.h"
#include "player/views/VisibleList.h"

namespace lists {

void ListsTest::SetUp() {
  PlayerTest::SetUp();
  // mkpath also makes any missing parent folders, so both nested folders exist even on a fresh
  // profile.
  for (const char* folder : {"playlists/saved", "playlists/favorites"}) QDir().mkpath(Profile(folder));
  frm = &Window();
  lists = &frm->Playlists();
  Show(frm->lvwDJPlaylist());
}

void ListsTest::Show(controls::ListView& list) {
  player::frmPlayer& w = *frm;
  // One search list at a time, as the search boxes show them.
  if (list.Name() == u"lvwSearch")
    for (int i = 0; i <= 4; ++i) w.lvwSearch(i).setVisible(&w.lvwSearch(i) == &list);
  for (int page = 0; page <= 10; ++page) {
    player::views::ShowPage(w, page);
    if (player::views::IsOnScreen(w, list)) return;
  }
  // The lists a page does not show at first.
  const bool review = &list == &w.lvwNewSongs(1);
  player::views::ShowPage(w, review ? 9 : 0);
  if (review) {
    w.picPLMenu_(129).show();
  } else {
    for (int i = 0; i <= 4; ++i) w.lvwSearch(i).setVisible(false);
  }
  list.setVisible(true);
}

QString ListsTest::ListFile(const QString& name) const { return Profile("playlists/" + name); }

void ListsTest::AddRow(controls::ListView& list, const QStringList& cells) {
  // The number cell is Count()+1, so rows are numbered from 1 in the order they are added. The
  // third row added reads "3".
  controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
  // cells[j] goes to SubItems(j+1), which Column reads back as column j+2.
  for (int j = 0; j < cells.size(); ++j) item.setSubItems(j + 1, cells[j]);
}

QStringList ListsTest::Column(const controls::ListView& list, int column) {
  QStringList texts;
  for (int i = 1; i <= list.ListItems.Count(); ++i) {
    const controls::ListItem item = list.ListItems(i);
    // Column 1 is the item's Text. Column n is SubItems(n-1).
    texts << (column == 1 ? item.Text() : item.SubItems(column - 1));
  }
  return texts;
}

QString ListsTest::Errors() { return modVariables::sErrorText; }
QString ListsTest::Events() { return modVariables::sStartupEvents; }
QString ListsTest::Ticker() const { return frm->lblMessage->Caption(); }

}  // namespace lists
