// The lists of the load, in their fixed order, each announced on the
// loading window and in the event log. When the list files are still in the
// old form, each list read is written back at once in format 2.0 through
// the safe conversion, which keeps a copy of the old file and writes only a
// list that loaded whole.
#include <QDir>
#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/favorites/Favorites.h"
#include "player/stats/StatLists.h"
#include "player/views/PageSwitch.h"
#include "player/window/Companions.h"
#include "player/window/Load.h"
#include "player/window/frmPlayer.h"

namespace player::load {
namespace {

struct ListStep {
  const char* event;
  const char* loading;
  const char* converting;  // nullptr: no conversion
  int progress;            // 0: no step
  KeptList list;
  std::function<lists::LoadResult(frmPlayer&)> load;
  // Reads the old form and leaves the file in format 2.0 and the list filled.
  std::function<lists::LoadResult(frmPlayer&)> convert;
};

// The version the readers go by, for the length of a scope.
class ReadingAs {
 public:
  explicit ReadingAs(const QString& version) : saved_(modVariables::sPlaylistVersion) {
    modVariables::sPlaylistVersion = version;
  }
  ~ReadingAs() { modVariables::sPlaylistVersion = saved_; }

 private:
  QString saved_;
};

// A missing old file becomes an empty format 2.0 file. A file the
// conversion found in format 2.0 already (a conversion cut short) was left
// as it is and not read: it is read as 2.0.
lists::LoadResult ConvertPlaylist(frmPlayer& frm, const QString& file, controls::ListView& list) {
  const bool existed = QFileInfo::exists(modVariables::sBasePath + QStringLiteral("playlists/") + file);
  if (!frm.Playlists().ConvertListFile(file, list)) return lists::LoadResult::Failed;
  if (!existed) return frm.Playlists().SavePlaylist_v2(file, list) ? lists::LoadResult::Loaded : lists::LoadResult::Failed;
  ReadingAs format2(QStringLiteral("2.0"));
  return frm.Playlists().LoadPlaylist(file, list);
}

// A playlist file: loading is LoadPlaylist; converting is the safe one.
ListStep Playlist(const char* event, const char* loading, const char* converting, int progress, KeptList kept,
                  const QString& file, controls::ListView& (frmPlayer::*list)()) {
  return {event, loading, converting, progress, kept,
          [file, list](frmPlayer& frm) { return frm.Playlists().LoadPlaylist(file, (frm.*list)()); },
          [file, list](frmPlayer& frm) { return ConvertPlaylist(frm, file, (frm.*list)()); }};
}

// A statistics list: written back in 2.0 only when it loaded whole.
ListStep StatList(const char* event, const char* loading, const char* converting, int progress, KeptList kept,
                  lists::LoadResult (*load)(frmPlayer&), bool (*save)(frmPlayer&)) {
  return {event, loading, converting, progress, kept, load, [load, save](frmPlayer& frm) {
            const lists::LoadResult loaded = load(frm);
            if (loaded == lists::LoadResult::Failed) return loaded;
            return save(frm) ? lists::LoadResult::Loaded : lists::LoadResult::Failed;
          }};
}

void RunListStep(frmPlayer& frm, frame::Trap& t, const ListStep& step) {
  t.step([&] { modErrorHandling::LogEvent(QString::fromLatin1(step.event)); });
  t.step([&] { Status(QString::fromLatin1(step.loading)); });
  lists::LoadResult loaded = lists::LoadResult::Loaded;
  if (modVariables::bConvertPlaylists && step.converting) {
    t.step([&] { Status(QString::fromLatin1(step.converting)); });
    t.step([&] { loaded = step.convert(frm); });
  } else {
    t.step([&] { loaded = step.load(frm); });
  }
  frm.setLoadFailed(step.list, loaded == lists::LoadResult::Failed);
  if (step.progress) t.step([&] { Progress(step.progress); });
}

}  // namespace

void ListStage(frmPlayer& frm, frame::Trap& t) {
  RunListStep(frm, t, StatList("Loading New Songs", "Loading Playlist: New Songs...", "Converting Playlist: New Songs...",
                               4, KeptList::NewSongs, stats::LoadNewSongList, stats::SaveNewSongList_v2));
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Update New Song List")); });
  t.step([&] { stats::UpdateNewSongList(frm); });
  t.step([] { Progress(5); });
  RunListStep(frm, t, Playlist("Loading Library", "Loading Playlist: Library...", "Converting Playlist: Library...", 6,
                               KeptList::Library, QStringLiteral("fullplaylist.vlm"), &frmPlayer::lvwFull));
  RunListStep(frm, t, StatList("Loading Most Played", "Loading Playlist: Most Played...",
                               "Converting Playlist: Most Played...", 0, KeptList::MostPlayed, stats::LoadMostPlayed,
                               stats::SaveMostPlayed_v2));
  RunListStep(frm, t, Playlist("Loading DJ Playlist", "Loading Playlist: DJ Playlist...",
                               "Converting Playlist: DJ Playlist...", 7, KeptList::DJPlaylist,
                               QStringLiteral("djplaylist.vlm"), &frmPlayer::lvwDJPlaylist));
  RunListStep(frm, t, Playlist("Loading Auto DJ Playlist", "Loading Playlist: Auto DJ...",
                               "Converting Playlist: Auto-DJ...", 8, KeptList::AutoDJ, QStringLiteral("autodjlist.vlm"),
                               &frmPlayer::lvwAutoDJList));
  RunListStep(frm, t, Playlist("Loading Requests", "Loading Playlist: Requests...", "Converting Playlist: Requests...",
                               9, KeptList::Requests, QStringLiteral("requests.vlm"), &frmPlayer::lvwRequests));
  RunListStep(frm, t, Playlist("Loading Watch Folder", "Loading Playlist: Watch Folder...",
                               "Converting Playlist: Watch Folder...", 0, KeptList::Watch, QStringLiteral("watch.vlm"),
                               &frmPlayer::lvwWatchFLDR));
  RunListStep(frm, t, {"Loading Notes", "Loading Playlist: Notes...", nullptr, 0, KeptList::Notes,
                       favorites::LoadNoteList, nullptr});

  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading Favorites")); });
  t.step([] { Status(QStringLiteral("Loading Playlist: Favorites...")); });
  if (modVariables::bConvertPlaylists) {
    bool everyFile = false;
    t.step([] { Status(QStringLiteral("Converting previously saved playlists...")); });
    t.step([&] {
      // Folders that were never made hold nothing to convert.
      for (const char* folder : {"playlists/saved", "playlists/favorites"})
        QDir().mkpath(modVariables::sBasePath + QString::fromLatin1(folder));
      everyFile = frm.Playlists().ConvertPreviousSavedPlaylists();
    });
    for (int list = 0; list < static_cast<int>(KeptList::Count); ++list)
      if (frm.LoadFailed(static_cast<KeptList>(list))) everyFile = false;
    // The version is stored only when every file is in format 2.0 now, so
    // a conversion cut short runs again at the next start (the files that
    // did convert are recognised and read as they are).
    if (everyFile)
      t.step([] {
        modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("PLAYLISTVERSION"), QStringLiteral("2.0"),
                            frame::ProfileSettingsFile());
      });
    t.step([] { modVariables::sPlaylistVersion = QStringLiteral("2.0"); });
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading Requests after conversions")); });
    t.step([] { Status(QStringLiteral("Loading Playlist: Requests...")); });
    t.step([&] {
      const auto loaded = frm.Playlists().LoadPlaylist(QStringLiteral("requests.vlm"), frm.lvwRequests());
      frm.setLoadFailed(KeptList::Requests, loaded == lists::LoadResult::Failed);
    });
    companions::StartCompanions(frm, t);
  } else {
    t.step([] { modVariables::sPlaylistVersion = QStringLiteral("2.0"); });
  }
  t.step([&] { favorites::LoadFavoriteSections(frm); });
  t.step([&] { favorites::LoadSongsFromFavSection(frm, QStringLiteral("General"), frm.lvwFavSecSongs(0)); });

  t.step([&] {
    frm.iWatchCounterMax = 2;
    frm.iP1FlangerPeak = frm.iP1EchoPeak = frm.iP2FlangerPeak = frm.iP2EchoPeak = 100;
  });
  t.step([&] {
    if (frm.lvwNewSongs(1).ListItems.Count() >= 1) {
      frm.iViewPLIndex = 8;
      views::ChangePlaylistsByArrows(frm, false);
    } else {
      views::ChangePlaylistsByArrows(frm, true);
    }
  });
}

}  // namespace player::load
