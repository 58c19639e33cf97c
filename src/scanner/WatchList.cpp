// A scan's work on the song list: the walk of one watch folder, the tag pass
// and the watch list file playlists/watch.vlm in format 2.0.
#include <QFileInfo>

#include "frame/ReplaceFile.h"
#include "frame/modVariables.h"
#include "lists/FolderWalk.h"
#include "lists/ListFileIO.h"
#include "platform/Events.h"
#include "scanner/ErrorHandling.h"
#include "scanner/WatchStatus.h"
#include "scanner/frmMain.h"
#include "songs/ScanTags.h"

namespace scanner {

using ErrorHandling::LogError;
using ErrorHandling::LogEvent;

void frmMain::WatchAddDirectory(const QString& sPath) {
  lists::FolderWalk walk;
  walk.Entered = [](const QString& folder) { LogEvent(QStringLiteral("Path is: ") + folder); };
  walk.File = [this](const QString& folder, const QString& name, int, int) {
    const QString path = lists::JoinPath(folder, name);
    const songs::SongKind kind = songs::SongKindOf(name.right(3));
    platform::DoEventsEachFrame();
    EndOnOff(QStringLiteral("RUN"));
    if (kind == songs::SongKind::Other) {
      LogEvent(QStringLiteral("WatchAddDirectory Skipped: ") + path);
      return true;
    }
    if (bLimitOn && static_cast<int>(lvwFull.size()) > iLimit) {
      LogEvent(QStringLiteral("2MANY"));
      // Over "RUN" only: a "PAUSE" the player wrote while this scan ran
      // must still stop the announcement.
      ChangeWatchStatus(QStringLiteral("RUN"), [](const QString& status) -> std::optional<QString> {
        if (status != u"RUN") return std::nullopt;
        return QStringLiteral("THISIS2MANY");
      });
      return false;
    }
    lvwFull.push_back({QStringLiteral("0"), name, {}, {}, {}, path});
    LogEvent(QStringLiteral("WatchAddDirectory Added: ") + path);
    Pause(50);
    return true;
  };
  walk.Failed = [](const QString&, const platform::VbError& error) {
    LogError(error.Number, error.Description, QString::fromLatin1(ErrorHandling::kAddDirectoryTag));
  };
  // A song or a folder the watch list cannot name is left out, and said so.
  walk.Unlisted = [](const lists::UnlistedEntry& entry) {
    if (!entry.SongOrFolder()) return;
    const platform::VbError error = entry.Error();
    LogError(error.Number, error.Description, QString::fromLatin1(ErrorHandling::kAddDirectoryTag));
  };
  walk.Walk(sPath);
}

void frmMain::ScanMP3Info() {
  static const QString kEvents[] = {{}, QStringLiteral("MP3 File: "), QStringLiteral("OGG File: "),
                                    QStringLiteral("WMA File: ")};
  for (lists::StoredRow& row : lvwFull) {
    platform::DoEventsEachFrame();
    EndOnOff(QStringLiteral("RUN"));
    const songs::SongKind kind = songs::SongKindOf(row.Filename.right(4));
    if (kind == songs::SongKind::Other) continue;
    songs::ScanTags tags = songs::ReadScanTags(row.Filename, kind);
    if (tags.timeFailed)
      LogError(tags.timeFailed->Number, tags.timeFailed->Description,
               QString::fromLatin1(ErrorHandling::kSecondsToTimeTag));
    LogEvent(kEvents[static_cast<int>(kind)] + row.Filename);
    row.BPM = std::move(tags.BPM);
    row.Title = std::move(tags.Title);
    row.Artist = std::move(tags.Artist);
    row.Time = std::move(tags.Time);
    row.Genre = std::move(tags.Genre);
  }
}

bool frmMain::SaveRefreshList() {
  const QString folder = modVariables::sBasePath + QStringLiteral("playlists/");
  try {
    lists::MakeFolder(folder);
    // Written whole beside the old file and renamed over it: the player
    // never reads half a list, and a failed write keeps the last one.
    frame::ReplaceFile(folder + QStringLiteral("watch.vlm"), lists::WritePlaylistV2(lvwFull));
    return true;
  } catch (const platform::VbError& error) {
    LogError(error.Number, error.Description, QString::fromLatin1(ErrorHandling::kSaveListTag));
    return false;
  }
}

}  // namespace scanner
