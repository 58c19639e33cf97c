/*
 * Refreshes one list row's tag cells from the file named in its Filename cell. The path is taken
 * in a trapped step, then window events run and the file is read. The cells are written only after
 * confirming the row still holds that path. Each column is found by its header text, so the order
 * of the columns does not matter and a missing header is skipped.
 */
#include "songs/SingleParseFile.h"

#include "frame/TimeFormat.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "platform/listview/ListView.h"
#include "songs/SongIDLookup.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs {
namespace {

struct RowTags {
  QString title, artist, time, genre;
};

// The cell under the header `text`, counted as the list view counts cells
// (0 is the row's own text); -1 when the list has no such column.
int cellOf(const controls::ListView& list, const QString& text) { return list.ColumnHeaders.Find(text) - 1; }

// Cell 0 is the item's own text; higher cells are subitems.
QString cellText(controls::ListItem& item, int cell) { return cell == 0 ? item.Text() : item.SubItems(cell); }

void setCell(controls::ListItem& item, int cell, const QString& text) {
  // A negative cell means cellOf found no such header.
  if (cell < 0) return;
  if (cell == 0)
    item.setText(text);
  else
    item.setSubItems(cell, text);
}

RowTags readTags(const QString& path) {
  RowTags tags;
  if (SongExtension(path) == QStringLiteral(".mp3")) {
    clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    const float seconds = mp3.PlayTime();
    // A negative play time shows as "N/A".
    tags = {mp3.Title(), mp3.Artist(), seconds < 0 ? QStringLiteral("N/A") : frame::SecondsToTime(seconds),
            mp3.Genre()};
  } else {
    cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    ogg.ReadOGGInfo();
    tags = {ogg.Title(), ogg.Artist(), QStringLiteral("N/A"), ogg.Genre()};
  }
  if (tags.title.isEmpty()) {
    QString folder, name;
    SplitFilePath(path, folder, name);
    tags.title = name.left(name.size() - 4);
  }
  return tags;
}

}  // namespace

bool SingleParseFile(controls::ListView& list, int row) {
  bool refilled = false;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SingleParseFile")};
  QString path;
  const int filenameCell = cellOf(list, QStringLiteral("Filename"));
  if (!t.step([&] {
        controls::ListItem item = list.ListItems(row);
        // With no Filename column the path stays empty, IsTaggedSong rejects it, and the function
        // returns false.
        path = filenameCell < 0 ? QString() : cellText(item, filenameCell);
      }))
    return false;
  // Events may edit the list here, which is why the row is checked again before writing.
  platform::DoEvents();
  if (!IsTaggedSong(path)) return false;
  RowTags tags;
  if (!t.step([&] { tags = readTags(path); })) return false;
  t.step([&] {
    // Events may have removed or moved rows meanwhile.
    if (row < 1 || row > list.ListItems.Count()) return;
    controls::ListItem item = list.ListItems(row);
    // The same index may now hold another song, so the stored path is compared first.
    if (cellText(item, filenameCell) != path) return;
    setCell(item, cellOf(list, QStringLiteral("Title")), tags.title);
    setCell(item, cellOf(list, QStringLiteral("Artist")), tags.artist);
    setCell(item, cellOf(list, QStringLiteral("Time")), tags.time);
    setCell(item, cellOf(list, QStringLiteral("Genre")), tags.genre);
    refilled = true;
  });
  // False when a step failed or the row changed.
  return refilled;
}

}  // namespace songs
