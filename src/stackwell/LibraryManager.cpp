/*
 * Runs the refresh exchange with the player through the shared status file. A 500 ms timer reads
 * the status; "REFRESH" starts a folder walk and tag read, whose result is either written straight
 * to the Library file or parked in pending_ while an add-remove list waits for the player's "RUN".
 * Every answer goes through Answer, which replaces only the status it expects. Progress is
 * throttled into key DISPLAY, and each progress write also checks for "OFF" or a missing player,
 * so a long walk still stops promptly.
 */
#include "stackwell/LibraryManager.h"

#include <QFileInfo>
#include <QSet>

#include "frame/CompanionProfile.h"
#include "frame/INI.h"
#include "frame/ReplaceFile.h"
#include "frame/SettingsFiles.h"
#include "frame/TextDecoding.h"
#include "frame/modVariables.h"
#include "lists/AddRemoveListFile.h"
#include "lists/FolderListFile.h"
#include "lists/FolderWalk.h"
#include "lists/ListFileIO.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "stackwell/ErrorLog.h"
#include "songs/ScanTags.h"

namespace stackwell {
namespace {

const QString kRefresh = QStringLiteral("REFRESH");
const QString kStatus = QStringLiteral("STATUS");

// A missing key reads as "RUN", so an absent status file looks idle rather than like a request.
QString ReadStatus() { return modINIMod::ReadINI(kRefresh, kStatus, QStringLiteral("RUN"), frame::RefreshStatusFile()); }

QString PlaylistsFolder() { return modVariables::sBasePath + QStringLiteral("playlists/"); }
QString LibraryFile() { return PlaylistsFolder() + QStringLiteral("fullplaylist.vlm"); }

// How far the progress text is kept from the status file, in seconds.
constexpr double kProgressEvery = 0.5;

// The changes from the Library file's rows to the songs found: an ADD for
// each song it lacks, a REMOVE for each of its rows whose song is gone.
std::vector<lists::AddRemoveRecord> Changes(const std::vector<lists::StoredRow>& library,
                                            const std::vector<lists::StoredRow>& songs) {
  // Both sets are keyed by Filename only, so a song whose tags changed but whose path stayed the
  // same is not a change. Example: Library {a, b} and songs {b, c} give ADD c, then REMOVE b. All
  // ADDs come before all REMOVEs.
  QSet<QString> listed, found;
  for (const lists::StoredRow& row : library) listed.insert(row.Filename);
  for (const lists::StoredRow& song : songs) found.insert(song.Filename);
  std::vector<lists::AddRemoveRecord> changes;
  for (const lists::StoredRow& song : songs)
    if (!listed.contains(song.Filename))
      changes.push_back({song.Title, song.Artist, song.Time, song.Genre, song.Filename, QStringLiteral("ADD")});
  for (const lists::StoredRow& row : library)
    if (!found.contains(row.Filename)) changes.push_back({{}, {}, {}, {}, row.Filename, QStringLiteral("REMOVE")});
  return changes;
}

}  // namespace

LibraryManager::LibraryManager() {
  TimerStatus.setInterval(500);
  TimerStatus.setHandler([this] { TimerStatus_Timer(); });
}

bool LibraryManager::Form_Load() { return frame::StartCompanion(QStringLiteral("stackwell"), lock_); }

void LibraryManager::TimerStatus_Timer() {
  const QString status = ReadStatus();
  // This check runs before any other, so an "OFF" wins even over a pending write.
  if (status == u"OFF" || !frame::PlayerRuns()) platform::dialogs().EndProgram(0);
  if (waitingForPlayer_) {
    // The player has applied the add-remove list: now the whole Library.
    if (status == u"RUN") {
      waitingForPlayer_ = false;
      WriteLibrary(QStringLiteral("RUN"));
    }
  } else if (status == u"REFRESH") {
    Refresh();
  }
}

void LibraryManager::Refresh() {
  ShowProgress(QStringLiteral("Finding songs..."), true);
  try {
    pending_ = FindSongs();
    std::vector<lists::AddRemoveRecord> changes;
    // With no Library file there is nothing to compare, changes stays empty, and the full list is
    // written at once, just as when nothing changed.
    if (QFileInfo(LibraryFile()).isFile())
      changes = Changes(lists::ReadPlaylistV2(frame::DecodeText(lists::ReadWholeFile(LibraryFile()))).rows, pending_);
    if (changes.empty()) return WriteLibrary(kRefresh);
    lists::MakeFolder(PlaylistsFolder());
    frame::ReplaceFile(lists::AddRemoveListFile(), lists::WriteAddRemoveList(changes));
    ShowProgress(QStringLiteral("Changes found: %1").arg(changes.size()), true);
    // "SELECT" replaces "REFRESH" only if the status still reads "REFRESH". Otherwise the found
    // songs are dropped and no Library write follows.
    waitingForPlayer_ = Answer(kRefresh, QStringLiteral("SELECT"));
    if (!waitingForPlayer_) pending_.clear();
  } catch (const platform::VbError&) {
    // Emptying pending_ keeps a later "RUN" from writing the songs of a failed refresh.
    pending_.clear();
    Answer(kRefresh, QStringLiteral("ERROR"));
  }
}

std::vector<lists::StoredRow> LibraryManager::FindSongs() {
  std::vector<lists::StoredRow> songs;
  std::vector<songs::SongKind> kinds;
  lists::FolderWalk walk;
  walk.File = [&](const QString& folder, const QString& name, int, int) {
    // The kind is taken from the last three characters of the name, so "song.mp3" gives "mp3".
    const songs::SongKind kind = songs::SongKindOf(name.right(3));
    const QString path = lists::JoinPath(folder, name);
    if (kind != songs::SongKind::Other && QFileInfo(path).isFile()) {
      // Only the path is filled in during the walk. Tags are read in a second pass, and kinds is
      // kept in step with songs index for index.
      songs.push_back({{}, {}, {}, {}, {}, path});
      kinds.push_back(kind);
      ShowProgress(QStringLiteral("Finding songs... %1").arg(songs.size()));
    }
    return true;
  };
  // A folder that cannot be read, or a song no list can name, is left out
  // and logged; the others still count.
  const QString procedure = QStringLiteral("FindSongs_stackwell");
  walk.Failed = [&](const QString&, const platform::VbError& error) { ErrorLog::LogError(error, procedure); };
  walk.Unlisted = [&](const lists::UnlistedEntry& entry) {
    if (entry.SongOrFolder()) ErrorLog::LogError(entry.Error(), procedure);
  };
  // Only folders whose flag is exactly "Yes" and that still exist as directories are walked.
  for (const lists::FolderRecord& record : lists::ReadFoldersToScan(lists::MediaPathsListFile()))
    if (record.Flag == u"Yes" && QFileInfo(record.Path).isDir()) walk.Walk(record.Path);
  for (size_t i = 0; i < songs.size(); ++i) {
    songs::ScanTags tags = songs::ReadScanTags(songs[i].Filename, kinds[i]);
    songs[i].BPM = std::move(tags.BPM);
    songs[i].Title = std::move(tags.Title);
    songs[i].Artist = std::move(tags.Artist);
    songs[i].Time = std::move(tags.Time);
    songs[i].Genre = std::move(tags.Genre);
    // Progress counts from 1, for example "Reading tags: 1 of 40" for the first song.
    ShowProgress(QStringLiteral("Reading tags: %1 of %2").arg(i + 1).arg(songs.size()));
  }
  return songs;
}

void LibraryManager::WriteLibrary(const QString& expected) {
  QString answer = QStringLiteral("DONE!");
  try {
    lists::MakeFolder(PlaylistsFolder());
    // Written whole beside the old file and renamed over it: the player
    // never loads half a Library, and a failed write keeps the old one.
    frame::ReplaceFile(LibraryFile(), lists::WritePlaylistV2(pending_));
    ShowProgress(QStringLiteral("Library: %1 songs").arg(pending_.size()), true);
  } catch (const platform::VbError&) {
    answer = QStringLiteral("ERROR");
  }
  // pending_ is cleared whether or not the write succeeded, so every refresh starts from a fresh
  // walk.
  pending_.clear();
  // expected is "REFRESH" when called straight from Refresh and "RUN" when called from the timer
  // after "SELECT".
  Answer(expected, answer);
}

bool LibraryManager::Answer(const QString& expected, const QString& answer) {
  QString read;
  // The callback sees the current status, or "RUN" when the key is missing. Returning nullopt
  // leaves the file unchanged, and `read` keeps what was there for the checks below.
  modINIMod::UpdateINI(kRefresh, kStatus, QStringLiteral("RUN"), frame::RefreshStatusFile(),
                       [&](const QString& status) -> std::optional<QString> {
                         read = status;
                         if (status != expected) return std::nullopt;
                         return answer;
                       });
  if (read == u"OFF") platform::dialogs().EndProgram(0);
  return read == expected;
}

void LibraryManager::ShowProgress(const QString& text, bool now) {
  const double time = platform::clock().Monotonic();
  // With lastProgress_ at -1 the first call always writes. After that, a call that is not forced
  // is skipped within 0.5 s of the last write: a write at 10.0 skips a call at 10.3 and lets one
  // at 10.6 through.
  if (!now && lastProgress_ >= 0 && time - lastProgress_ < kProgressEvery) return;
  lastProgress_ = time;
  modINIMod::WriteINI(kStatus, QStringLiteral("DISPLAY"), text, frame::RefreshStatusFile());
  // A long refresh still ends promptly when the player says so or is gone.
  if (ReadStatus() == u"OFF" || !frame::PlayerRuns()) platform::dialogs().EndProgram(0);
}

}  // namespace stackwell
