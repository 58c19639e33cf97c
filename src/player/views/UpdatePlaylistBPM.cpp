// A song's new BPM reaches every row that shows the song: the search lists,
// the Library, Most Played, the DJ Playlist, the Auto-DJ list, Requests, the
// Watch Folder list, the favourites section on show and New Songs. Only the
// BPM cell changes; no row moves. The walk lets no window events run, so no
// click or tick can change a list under it.
#include <cmath>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/SongTags.h"
#include "player/mixer/BpmTap.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player {
namespace {

void WriteBPMCells(controls::ListView& list, const QString& sFile, const QString& sBPM) {
  const int rows = list.ListItems.Count();
  if (rows == 0) return;
  const int column = list.ColumnHeaders.Find(QStringLiteral("Filename"));
  if (column < 2) return;
  for (int i = 1; i <= rows; ++i) {
    controls::ListItem item = list.ListItems(i);
    if (item.SubItems(column - 1) == sFile) item.setSubItems(1, sBPM);
  }
}

}  // namespace

void frmPlayer::UpdatePlaylistBPM(const QString& sFile, QString& sBPM) {
  if (!mixer::CanStoreBPM(sFile)) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdatePlaylistBPM")};
  decks::SongTags tags;
  t.step([&] { tags = decks::ReadSongTags(sFile); });
  if (sBPM.size() < 2 || sBPM.at(sBPM.size() - 2) != QLatin1Char('.')) sBPM += QStringLiteral(".0");
  t.step([&] {
    frame::AddNewMessage(tags.Title + QStringLiteral("\r\n") + tags.Artist + QStringLiteral("\r\n BPM Updated!"),
                         QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
  });
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Update BPM")); });
  controls::ListView* lists[] = {&lvwSearch(0), &lvwSearch(1), &lvwSearch(2), &lvwSearch(3), &lvwSearch(4),
                                 &lvwFull(), &lvwMostPlayed(), &lvwDJPlaylist(), &lvwAutoDJList(), &lvwRequests(),
                                 &lvwWatchFLDR(), &lvwFavSecSongs(0), &lvwNewSongs(0)};
  for (controls::ListView* list : lists) t.step([&] { WriteBPMCells(*list, sFile, sBPM); });
  t.step([&] {
    if (songs::QuerySongInfo(sFile, QStringLiteral("BPM")) == QLatin1String("NONE"))
      songs::SaveSongInfo(sFile, QStringLiteral("BPM"), sBPM);
  });
  bool number = false;
  const double value = sBPM.toDouble(&number);
  if (!number) return;
  for (decks::DeckState* deck : {&DeckP1, &DeckP2}) {
    if (deck->sFilename != sFile) continue;
    deck->iBPM = std::round(value * 10.0) / 10.0;
    deck->sBPMSong = sFile;
  }
}

}  // namespace player
