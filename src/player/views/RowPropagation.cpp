#include "player/views/RowPropagation.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/TimeFormat.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Events.h"
#include "songs/SongINI.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"
#include "player/views/Membership.h"
#include "player/views/RowPath.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// The plain colour: the system colour every song list starts with.
constexpr long kPlainColor = 0x80000000L;
constexpr long kWatchColor = controls::vbBlue;

// The texts read from the song file; nullopt for a missing file. A file
// that is missing (a drive not plugged in) or has no tags gives no texts
// to spread: empty ones written into the rows would wipe the Title, Artist
// and Genre every list holds for the song, and the Power Down would store
// the lists so, losing them for good.
struct SongTexts {
  QString title, artist, time, genre;
};

bool IsTaggedSong(const QString& path) {
  const QString ending = path.right(4).toLower();
  return ending == u".mp3" || ending == u".ogg";
}

std::optional<SongTexts> ReadSongTexts(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  SongTexts texts;
  if (path.right(4).toLower() == u".mp3") {
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    texts = {mp3.Title(), mp3.Artist(), frame::SecondsToTime(mp3.PlayTime()), mp3.Genre()};
  } else {
    songs::cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    ogg.ReadOGGInfo();
    texts = {ogg.Title(), ogg.Artist(), QStringLiteral("N/A"), ogg.Genre()};
  }
  for (QString* text : {&texts.title, &texts.artist, &texts.genre}) text->remove(QChar(0));
  return texts;
}

QString StoredBPM(const QString& path) {
  const QString stored = songs::QuerySongInfo(path, QStringLiteral("BPM"));
  return stored == u"NONE" ? QStringLiteral("0.0") : stored;
}

// The lists in their walking order; New Songs last, for the members that walk it.
std::vector<controls::ListView*> Lists(frmPlayer& frm, bool withNewSongs) {
  std::vector<controls::ListView*> lists;
  for (int i = 0; i <= 4; ++i) lists.push_back(&frm.lvwSearch(i));
  for (controls::ListView* list : {&frm.lvwFull(), &frm.lvwMostPlayed(), &frm.lvwDJPlaylist(), &frm.lvwAutoDJList(),
                                   &frm.lvwRequests(), &frm.lvwWatchFLDR(), &frm.lvwFavSecSongs(0)})
    lists.push_back(list);
  if (withNewSongs) lists.push_back(&frm.lvwNewSongs(0));
  return lists;
}

// An empty text leaves the cell as it is (see SongTexts).
void SetCell(controls::ListItem& row, int subItem, const QString& text) {
  if (!text.isEmpty() && row.SubItems(subItem) != text) row.setSubItems(subItem, text);
}

// Visits every row of `list` whose Filename cell is exactly `path`, letting
// window events run before each row (at most once a screen frame) so that
// the window answers during a long walk. Those events may start another
// propagation or take rows away: each walk keeps its own place, and one
// that finds its list shorter than when it began stops at the list's end.
// A play's walk (`eachHeader`) lets them run before each column header it
// reads as well.
template <class F>
void ForEachRowOf(controls::ListView& list, const QString& path, F&& update, bool eachHeader = false) {
  if (list.ListItems.Count() == 0) return;
  if (eachHeader) {
    for (int c = 1; c <= list.ColumnHeaders.Count(); ++c) {
      platform::DoEventsEachFrame();
      if (list.ColumnHeaders(c).Text() == u"Filename") break;
    }
  }
  const int filename = FilenameSubItem(list);
  const int count = list.ListItems.Count();
  for (int n = 1; n <= count; ++n) {
    platform::DoEventsEachFrame();
    if (n > list.ListItems.Count()) return;
    controls::ListItem row = list.ListItems(n);
    if (row.SubItems(filename) == path) update(row, filename);
  }
}

// The walk shared by the three members that rewrite the song's cells and colour.
template <class Colour>
void Propagate(frmPlayer& frm, const char* procedure, const QString& path, bool withNewSongs, bool normalise,
               Colour&& colour, bool countPlay) {
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  if (!IsTaggedSong(path)) return;
  std::optional<SongTexts> texts;
  QString bpm;
  if (!t.step([&] { texts = ReadSongTexts(path); })) return;
  if (!t.step([&] { bpm = normalise ? NormaliseBPM(StoredBPM(path)) : StoredBPM(path); })) return;
  const std::vector<controls::ListView*> lists = Lists(frm, withNewSongs);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (countPlay && i == lists.size() - 1) frm.sSongsPlayedTotal.add(path);
    controls::ListView& list = *lists[i];
    if (countPlay) platform::DoEventsEachFrame();
    t.step([&] {
      ForEachRowOf(list, path, [&](controls::ListItem& row, int filename) {
        if (texts) {
          SetCell(row, 1, bpm);
          SetCell(row, 2, texts->title);
          SetCell(row, 3, texts->artist);
          SetCell(row, 4, texts->time);
          SetCell(row, 5, texts->genre);
        }
        const auto [color, cap] = colour();
        lists::SetRowColor(row, color, std::min(filename, cap));
      }, countPlay);
    });
    if (countPlay) t.step([&] { list.Refresh(); });
  }
}

}  // namespace

QString NormaliseBPM(const QString& bpm) {
  if (bpm.isEmpty()) return bpm;
  if (bpm.size() >= 2 && bpm.at(bpm.size() - 2) == QLatin1Char('.')) return bpm;
  return bpm + QStringLiteral(".0");
}

void UpdatePlaylistColors(frmPlayer& frm, const QString& path) {
  Propagate(frm, "UpdatePlaylistColors", path, true, false, [] { return std::pair{lists::kPlayedColor, 7}; }, true);
}

void UpdatePlaylistNewSongAdded(frmPlayer& frm, const QString& path) {
  Propagate(frm, "UpdatePlaylistNewSongAdded", path, false, true, [] { return std::pair{lists::kNewSongColor, 8}; },
            false);
}

void UpdatePlaylistNewRemoved(frmPlayer& frm, const QString& path) {
  Propagate(
      frm, "UpdatePlaylistNewRemoved", path, false, true,
      [&] {
        if (CheckForSongPlayed(frm, path)) return std::pair{lists::kPlayedColor, 8};
        if (CheckForSongInWatchFldr(frm, path)) return std::pair{kWatchColor, 7};
        return std::pair{kPlainColor, 8};
      },
      false);
}

void UpdatePlaylistBPM(frmPlayer& frm, const QString& path, QString& bpm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdatePlaylistBPM")};
  if (!IsTaggedSong(path)) return;
  std::optional<SongTexts> texts;
  t.step([&] { texts = ReadSongTexts(path); });
  bpm = NormaliseBPM(bpm);
  if (bpm.isEmpty()) return;
  t.step([&] {
    const QString title = texts ? texts->title : QString();
    const QString artist = texts ? texts->artist : QString();
    frame::AddNewMessage(title + QStringLiteral("\r\n") + artist + QStringLiteral("\r\n BPM Updated!"),
                         QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
  });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Update BPM")); });
  for (controls::ListView* list : Lists(frm, true))
    t.step([&] { ForEachRowOf(*list, path, [&](controls::ListItem& row, int) { SetCell(row, 1, bpm); }); });
  t.step([&] {
    if (songs::QuerySongInfo(path, QStringLiteral("BPM")) == u"NONE")
      songs::SaveSongInfo(path, QStringLiteral("BPM"), bpm);
  });
  const double value = QString::number(bpm.toDouble(), 'f', 1).toDouble();
  for (decks::DeckState* deck : {&frm.DeckP1, &frm.DeckP2}) {
    if (deck->sFilename != path) continue;
    deck->iBPM = value;
    deck->sBPMSong = path;
  }
}

}  // namespace player::views
