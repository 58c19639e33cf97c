#include "player/library/StartupScan.h"

#include <QFileInfo>

#include "frame/ErrorLogEntry.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/frmLoading.h"
#include "frame/utilities/modProgressBar.h"
#include "lists/FolderListFile.h"
#include "lists/FolderWalk.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Events.h"
#include "player/window/frmPlayer.h"
#include "songs/ScanTags.h"

namespace player::library {
namespace {

void WriteRefreshStatus(const QString& word) {
  modINIMod::WriteINI(QStringLiteral("REFRESH"), QStringLiteral("STATUS"), word, frame::RefreshStatusFile());
}

// The loading window's caption and progress for the file at `index` of a
// folder of `count` files, and events let run (once a screen frame at most).
void ShowWalk(frmPlayer& frm, int index, int count) {
  frame::frmLoading& loading = frame::frmLoading::Instance();
  loading.lblLoadStatus->setCaption(QStringLiteral("Scanning for new songs... Found:") +
                                    QString::number(frm.lvwFull().ListItems.Count()));
  modProgressBar::DrawProgressBar(loading.picLoadProg(0), 0, count - 1, index, false, 0xFFFFFF, 0xFF0000, 0xFFFF80,
                                  2, false);
  platform::DoEventsEachFrame();
}

}  // namespace

void StartupScanForFiles(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartupScanForFiles")};
  t.step([] { WriteRefreshStatus(QStringLiteral("REFRESHING")); });
  t.step([&] { LoadAllDirectories(frm); });
  t.step([&] { ScanMP3Info(frm); });
  // The scan's Library reaches its file before the flag says the scan is
  // done: the library manager compares a refresh with the file, and a
  // player that ends without its power-down must not lose the scan.
  if (!frm.LoadFailed(KeptList::Library))
    t.step([&] { frm.Playlists().SavePlaylist_v2(QStringLiteral("fullplaylist.vlm"), frm.lvwFull()); });
  t.step([] {
    modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SCANFORNEW"), QStringLiteral("False"),
                        frame::ProfileSettingsFile());
  });
  t.step([] { WriteRefreshStatus(QStringLiteral("RUN")); });
}

void LoadAllDirectories(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadAllDirectories")};
  const QString copy = modVariables::sBasePath + QStringLiteral("config/options/vlmrf.tmp");
  // A copy an earlier scan left is never walked in place of a list that is
  // gone: the Library would be emptied and filled from media folders the
  // profile no longer names.
  bool copied = false;
  t.step([&] { copied = ::lists::CopyFolderList(::lists::MediaPathsListFile(), copy); });
  if (!copied) return;
  // A list that cannot be read whole leaves the Library as its file held
  // it, whatever the answer to the error.
  std::vector<::lists::FolderRecord> folders;
  bool read = false;
  t.step([&] {
    folders = ::lists::ReadFoldersToScan(copy);
    read = true;
  });
  if (!read) return;
  if (!t.step([&] { frm.lvwFull().ListItems.Clear(); })) return;
  // The Library is the walk's now, whatever its file held.
  frm.setLoadFailed(KeptList::Library, false);
  for (const ::lists::FolderRecord& record : folders) {
    t.step([] { platform::DoEventsEachFrame(); });
    if (record.Flag == u"Yes" && QFileInfo(record.Path).isDir()) t.step([&] { AddDirectory(frm, record.Path); });
    if (t.left()) return;
  }
}

void AddDirectory(frmPlayer& frm, const QString& sPath) {
  controls::ListView& library = frm.lvwFull();
  ::lists::FolderWalk walk;
  walk.File = [&](const QString& folder, const QString& name, int index, int count) {
    const QString path = ::lists::JoinPath(folder, name);
    if (songs::SongKindOf(name.right(3)) != songs::SongKind::Other && QFileInfo(path).isFile())
      ::lists::AppendPlaylistRow(library, {{}, {}, {}, {}, {}, path});
    ShowWalk(frm, index, count);
    return true;
  };
  walk.Failed = [](const QString&, const platform::VbError& error) {
    modFunctions::ReportError(QStringLiteral("frmPlayer"), QStringLiteral("AddDirectory"), error);
  };
  // A song or a folder the Library cannot hold is left out, and the error
  // log says which; there is nothing for the DJ to answer.
  walk.Unlisted = [](const ::lists::UnlistedEntry& entry) {
    if (entry.SongOrFolder())
      modFunctions::LogError(QStringLiteral("frmPlayer"), QStringLiteral("AddDirectory"), entry.Error());
  };
  walk.Walk(sPath);
}

}  // namespace player::library
