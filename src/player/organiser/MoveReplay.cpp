#include "player/organiser/MoveReplay.h"

#include <QFile>
#include <QSet>
#include <filesystem>
#include <system_error>

#include "frame/ErrorReporter.h"
#include "frame/RealPlace.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "player/organiser/FileOps.h"
#include "player/organiser/FollowMove.h"
#include "player/organiser/MovePlaces.h"
#include "player/organiser/MoveRecord.h"
#include "player/organiser/MoveState.h"
#include "player/organiser/Relink.h"
#include "player/window/frmPlayer.h"
#include "songs/ScanTags.h"

namespace player::organiser {
namespace {

// Nothing at all stands at `path`, not even a link. One that cannot be
// looked at counts as standing there.
bool NothingAt(const QString& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), ec).type() ==
         std::filesystem::file_type::not_found;
}

bool Names(controls::ListView& list, const QString& path) {
  const int column = ::lists::FilenameSubItem(list);
  for (int row = 1; row <= list.ListItems.Count(); ++row)
    if (list.ListItems(row).SubItems(column) == path) return true;
  return false;
}

// Which moves happened. Walked from the last move back, so that a song
// moved twice counts at its first move too: its first new path is empty
// now, and the later move took it on from there.
std::vector<bool> MovesThatHappened(const std::vector<MovedSong>& moves) {
  if (moves.empty()) return {};  // nothing to ask of the settings
  const std::optional<QString> root = MoveRoot();
  const QStringList watchFolders = WatchFolders();
  std::vector<bool> happened(moves.size(), false);
  QSet<QString> movedOn;  // the old paths of later moves that happened
  for (size_t i = moves.size(); i-- > 0;) {
    const MovedSong& move = moves[i];
    if (!root || !InWatchFolder(watchFolders, move.from) || !frame::LiesInside(move.to, *root)) {
      modErrorHandling::LogEvent(QStringLiteral("Not followed, no move from a watch folder into the move folder: ") +
                                 move.from + QStringLiteral(" -> ") + move.to);
      continue;
    }
    if (!NothingAt(move.from) || !(IsRegularFile(move.to) || movedOn.contains(move.to))) continue;
    happened[i] = true;
    movedOn.insert(move.from);
  }
  return happened;
}

// The song's Library row, read from its tags at the new path, under the old
// path that the re-link then changes. Not its Watch Folder row: the scanner
// goes on walking while a move runs, and a look that met the song already
// gone wrote a row of its file name alone.
void LibraryRowFromTags(frmPlayer& frm, const MovedSong& move) {
  lists::StoredRow row;
  const songs::SongKind kind = songs::SongKindOf(move.to.right(3));
  if (kind != songs::SongKind::Other) {
    const songs::ScanTags tags = songs::ReadScanTags(move.to, kind);
    row = lists::StoredRow{tags.BPM, tags.Title, tags.Artist, tags.Time, tags.Genre, {}};
  }
  row.Filename = move.from;
  AddToLibrary(frm, row);
}

void FollowRecordedMove(frmPlayer& frm, frame::Trap& t, const MovedSong& move) {
  bool inLibrary = false;
  t.step([&] { inLibrary = Names(frm.lvwFull(), move.to); });
  t.step([&] { TakeWatchRow(frm, move.from); });
  // In the Library already when an earlier start that followed it wrote
  // the Library, but not the Watch Folder list.
  if (!inLibrary)
    t.step([&] {
      if (!Names(frm.lvwFull(), move.from)) LibraryRowFromTags(frm, move);
    });
  frm.sWatchFldrTotal.remove(move.from);
  t.step([&] { UpdatePlaylistFilenames(frm, move.from, move.to); });
}

}  // namespace

void ReplayMoveRecord(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ReplayMoveRecord")};
  std::vector<MovedSong> moves;
  std::vector<bool> happened;
  bool read = false;
  t.step([&] {
    moves = ReadMoveRecord();
    happened = MovesThatHappened(moves);
    read = true;
  });
  if (!read) return;  // kept for the next start
  qsizetype followed = 0;
  for (size_t i = 0; i < moves.size(); ++i) {
    if (!happened[i]) continue;
    FollowRecordedMove(frm, t, moves[i]);
    if (t.left()) return;
    ++followed;
  }
  if (followed > 0) {
    frm.lblPlaylistInfo()(15).setCaption(QString());  // the re-link's last "Checking: ..."
    modErrorHandling::LogEvent(QStringLiteral("Followed the songs a move cut short had moved: ") +
                               QString::number(followed));
  }
  MoveStateOf(frm).moveRecordFollowed = true;
}

void ForgetRecordedMoves(frmPlayer& frm) {
  if (MoveStateOf(frm).moveRecordFollowed) ClearMoveRecord();
}

}  // namespace player::organiser
