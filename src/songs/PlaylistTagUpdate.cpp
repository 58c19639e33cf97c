#include "songs/PlaylistTagUpdate.h"

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/listview/ListView.h"
#include "songs/SongLists.h"

namespace songs {
namespace {

// Cells as the list view counts them: 0 is the row's own text.
constexpr int kTitleCell = 2, kArtistCell = 3, kGenreCell = 5;
// The gap between a deck title's two copies, in twips.
constexpr double kTitleGap = 350;

// Rewrites the first row of `list` whose Filename cell is `path`. Window
// events run before each row, so the row count is checked again each time.
void updateFirstRow(controls::ListView& list, const QString& title, const QString& artist, const QString& genre,
                    const QString& path) {
  const int rows = list.ListItems.Count();
  if (rows == 0) return;
  const int filenameCell = list.ColumnHeaders.Find(QStringLiteral("Filename")) - 1;
  if (filenameCell < 0) return;
  for (int row = 1; row <= rows; ++row) {
    platform::DoEventsEachFrame();
    if (row > list.ListItems.Count()) return;
    controls::ListItem item = list.ListItems(row);
    const QString rowPath = filenameCell == 0 ? item.Text() : item.SubItems(filenameCell);
    if (rowPath != path) continue;
    item.setSubItems(kTitleCell, title);
    item.setSubItems(kArtistCell, artist);
    item.setSubItems(kGenreCell, genre);
    return;
  }
}

// Rebuilds one deck's two title copies (labels `first` and `first` + 1).
void rebuildDeckTitle(SongLists& window, int first, const QString& caption) {
  controls::Label& l1 = window.lblPlayerTitle(first);
  controls::Label& l2 = window.lblPlayerTitle(first + 1);
  controls::PictureBox& b1 = window.picTitleScroll(first);
  controls::PictureBox& b2 = window.picTitleScroll(first + 1);
  l1.setLeft(0);
  l1.setCaption(caption);
  l1.setAutoSize(true);
  b1.setWidth(l1.Width());
  b1.setLeft(0);
  b2.setLeft(b1.Width() + kTitleGap);
  l2.setCaption(l1.Caption());
  l2.setAutoSize(true);
  b2.setWidth(l2.Width());
}

}  // namespace

void UpdatePlaylistMP3Info(SongLists& window, const QString& artist, const QString& title, const QString&,
                           const QString&, const QString&, const QString& genre, const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdatePlaylistMP3Info")};
  const std::vector<controls::ListView*> lists = window.TagUpdateLists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (i > 0) modErrorHandling::LogEvent(QStringLiteral("Updating playlist info for:") + lists[i]->Name());
    if (!t.step([&] { updateFirstRow(*lists[i], title, artist, genre, path); })) return;
  }
  const QString separator = QStringLiteral("    -    ");
  const QString caption = QString(title).remove(QChar(0)) + separator + QString(artist).remove(QChar(0)) +
                          separator + QString(genre).remove(QChar(0));
  if (window.sP1Filename() == path) t.step([&] { rebuildDeckTitle(window, 0, caption); });
  if (window.sP2Filename() == path) t.step([&] { rebuildDeckTitle(window, 2, caption); });
}

}  // namespace songs
