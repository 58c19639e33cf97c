#include "player/search/ResultRows.h"

#include <array>

#include "frame/TimeFormat.h"
#include "songs/SongINI.h"

namespace player::search {

controls::ListItem AppendResult(controls::ListView& results, const controls::ListItem& source) {
  std::array<QStringView, 6> cells;
  source.SubItemTexts(1, cells);
  controls::ListItem row = results.ListItems.Add(QString::number(results.ListItems.Count() + 1));
  row.setSubItemTexts(1, cells);
  return row;
}

void ColourResult(controls::ListItem& row, long colour) {
  row.setForeColor(colour);
  for (int j = 1; j <= 6; ++j) row.ListSubItems(j).setForeColor(colour);
}

void CompleteFromTags(controls::ListItem& row, SongReaders& readers, EmptyStoredBpm emptyBpm) {
  const QString file = row.SubItems(6);
  const QString kind = file.right(4).toLower();
  if ((kind != u".mp3" && kind != u".ogg") || !row.SubItems(3).isEmpty()) return;
  QString title, artist, time = QStringLiteral("N/A"), genre;
  if (kind == u".mp3") {
    songs::clsMP3& mp3 = readers.mp3 ? *readers.mp3 : readers.mp3.emplace();
    mp3.SetFilePath(file);
    mp3.ReadMP3Info();
    title = mp3.Title();
    artist = mp3.Artist();
    genre = mp3.Genre();
    // A file that is gone, or has no frame header to tell its length, gives
    // -1: its row keeps the time it had rather than show one second.
    const float seconds = mp3.PlayTime();
    time = seconds < 0 ? row.SubItems(4) : frame::SecondsToTime(seconds);
  } else {
    songs::cls_R_OGGInfo& ogg = readers.ogg ? *readers.ogg : readers.ogg.emplace();
    ogg.SetFilePath(file);
    ogg.ReadOGGInfo();
    title = ogg.Title();
    artist = ogg.Artist();
    genre = ogg.Genre();
  }
  QString bpm = songs::QuerySongInfo(file, QStringLiteral("BPM"));
  if (bpm == u"NONE" || (bpm.isEmpty() && emptyBpm == EmptyStoredBpm::ShowsZero)) bpm = QStringLiteral("0.0");
  row.setSubItems(1, bpm);
  row.setSubItems(2, title);
  row.setSubItems(3, artist);
  row.setSubItems(4, time);
  row.setSubItems(5, genre);
  if (!title.isEmpty()) return;
  // The file's name: after its last "/", without its four-character extension.
  const qsizetype start = file.lastIndexOf(QLatin1Char('/')) + 1;
  row.setSubItems(2, file.mid(start, file.size() - start - 4));
}

}  // namespace player::search
