#include "player/search/ResultRows.h"

#include <array>

#include "frame/TimeFormat.h"
#include "songs/SongINI.h"

namespace player::search {
namespace {

// The decimal text of a positive row number, made in place: a search that
// finds every song numbers 100,000 rows, and a QString each is a heap block
// each.
class RowNumber {
 public:
  explicit RowNumber(int n) {
    do {
      digits_[--first_] = static_cast<char16_t>(u'0' + n % 10);
      n /= 10;
    } while (n > 0);
  }
  QStringView Text() const { return {digits_.data() + first_, static_cast<qsizetype>(digits_.size() - first_)}; }

 private:
  std::array<char16_t, 10> digits_;
  std::size_t first_ = digits_.size();
};

}  // namespace

controls::ListItem AppendResult(controls::ListView& results, const controls::ListItem& source) {
  std::array<QStringView, 6> cells;
  source.SubItemTexts(1, cells);
  controls::ListItem row = results.ListItems.Add(RowNumber(results.ListItems.Count() + 1).Text());
  row.setSubItemTexts(1, cells);
  return row;
}

QStringView FilenameOf(const controls::ListItem& source) {
  std::array<QStringView, 1> file;
  source.SubItemTexts(6, file);
  return file[0];
}

void ColourResult(controls::ListItem& row, long colour) {
  row.setForeColor(colour);
  for (int j = 1; j <= 6; ++j) row.ListSubItems(j).setForeColor(colour);
}

void CompleteFromTags(controls::ListItem& row, SongReaders& readers, EmptyStoredBpm emptyBpm) {
  // Nearly every hit has an artist: it is told by a look at the row alone.
  std::array<QStringView, 4> cells;  // Artist, Time, Genre, Filename
  row.SubItemTexts(3, cells);
  if (!cells[0].isEmpty()) return;
  const QString file = cells[3].toString();
  const QString kind = file.right(4).toLower();
  if (kind != u".mp3" && kind != u".ogg") return;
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
