// The lists of the load, in their fixed order, each announced on the
// loading window and in the event log. When the list files are still in the
// old form, each list file is converted as it is read: checked for its form
// first, copied, read in the old form and written back in format 2.0 only
// when it loaded whole. The list keeps what its own reader read, so values
// the old form keeps (spaces inside quotes) are not trimmed by a second read.
#include <QDir>
#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/ReplaceFile.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListConversion.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Folders.h"
#include "player/favorites/Favorites.h"
#include "player/favorites/NotesFile.h"
#include "player/stats/NewSongsDates.h"
#include "player/stats/StatLists.h"
#include "player/views/PageSwitch.h"
#include "player/lifecycle/Companions.h"
#include "player/lifecycle/Load.h"
#include "player/window/frmPlayer.h"

namespace player::load {
namespace {

struct ListStep {
  const char* event;
  const char* loading;
  const char* converting;  // nullptr: no conversion
  int progress;            // 0: no step
  KeptList list;
  QString file;  // under playlists/: the file the conversion checks
  std::function<lists::LoadResult(frmPlayer&)> load;
  std::function<bool(frmPlayer&)> save;  // the format 2.0 writer
};

// A playlist file: LoadPlaylist and SavePlaylist_v2 on its list.
ListStep Playlist(const char* event, const char* loading, const char* converting, int progress, KeptList kept,
                  const QString& file, controls::ListView& (frmPlayer::*list)()) {
  return {event,
          loading,
          converting,
          progress,
          kept,
          file,
          [file, list](frmPlayer& frm) { return frm.Playlists().LoadPlaylist(file, (frm.*list)()); },
          [file, list](frmPlayer& frm) { return frm.Playlists().SavePlaylist_v2(file, (frm.*list)()); }};
}

// A statistics list, with its own reader and writer.
ListStep StatList(const char* event, const char* loading, const char* converting, int progress, KeptList kept,
                  const QString& file, lists::LoadResult (*load)(frmPlayer&), bool (*save)(frmPlayer&)) {
  return {event, loading, converting, progress, kept, file, load, save};
}

// Converts the step's file and leaves its list as its reader read it: in
// the old form, or in format 2.0 for a file already in that form. A file
// not converted keeps the version from being stored, so the next start
// converts again.
lists::LoadResult ConvertStep(frmPlayer& frm, const ListStep& step) {
  switch (lists::ConvertFile(
      step.file, [&] { return step.load(frm); }, [&] { return step.save(frm); }, QStringLiteral("Form_Load"))) {
    case lists::Conversion::NoFile:
      // A missing old file becomes an empty format 2.0 file.
      if (!step.save(frm)) frm.setListsInFormat2(false);
      return lists::LoadResult::NoFile;
    case lists::Conversion::Format2: {
      const lists::ReadingAs format2(QStringLiteral("2.0"));
      return step.load(frm);
    }
    case lists::Conversion::Converted:
      return lists::LoadResult::Loaded;
    case lists::Conversion::NotSaved:
      frm.setListsInFormat2(false);
      return lists::LoadResult::Loaded;
    case lists::Conversion::Neither:
    case lists::Conversion::LoadFailed:
      break;
  }
  frm.setListsInFormat2(false);
  return lists::LoadResult::Failed;
}

void RunListStep(frmPlayer& frm, frame::Trap& t, const ListStep& step) {
  t.step([&] { modErrorHandling::LogEvent(QString::fromLatin1(step.event)); });
  t.step([&] { Status(QString::fromLatin1(step.loading)); });
  // A list whose load did not run through (an error ignored, or the load
  // left before it) holds less than its file, like one whose read failed.
  lists::LoadResult loaded = lists::LoadResult::Failed;
  if (modVariables::bConvertPlaylists && step.converting) {
    t.step([&] { Status(QString::fromLatin1(step.converting)); });
    t.step([&] { loaded = ConvertStep(frm, step); });
    if (loaded == lists::LoadResult::Failed) frm.setListsInFormat2(false);
  } else {
    t.step([&] { loaded = step.load(frm); });
  }
  frm.setLoadFailed(step.list, loaded == lists::LoadResult::Failed);
  if (step.progress) t.step([&] { Progress(step.progress); });
}

// The rows of a list in their order, kept while the list serves as the
// conversion's working list.
std::vector<lists::StoredRow> RowsOf(controls::ListView& list) {
  std::vector<lists::StoredRow> rows;
  for (int i = 1; i <= list.ListItems.Count(); ++i) {
    const lists::StoredRowView cells = lists::StoredRowOf(list.ListItems(i));
    rows.push_back({cells[0].toString(), cells[1].toString(), cells[2].toString(), cells[3].toString(),
                    cells[4].toString(), cells[5].toString()});
  }
  return rows;
}

// Stale temporary copies of saves cut short in an earlier run, wherever the
// player saves: every folder of the profile (its lists, settings, song
// files and day logs), the profile root beside profiles.vlm, and the
// settings folder of all profiles. The copies' one name tells them from
// anything else there. The profile's own are logged by their place in it.
void RemoveStaleSaveCopies() {
  frame::RemoveStaleSaveCopiesLogged(platform::ConfigFolder());
  frame::RemoveStaleSaveCopiesLogged(modVariables::sProfileRoot);
  for (const QString& name : frame::RemoveStaleSaveCopiesBelow(modVariables::sBasePath))
    modErrorHandling::LogEvent(QStringLiteral("Removed the temporary copy of a save cut short: ") + name);
}

}  // namespace

void ListStage(frmPlayer& frm, frame::Trap& t) {
  frm.setListsInFormat2(true);
  t.step([] { RemoveStaleSaveCopies(); });
  RunListStep(frm, t, StatList("Loading New Songs", "Loading Playlist: New Songs...", "Converting Playlist: New Songs...",
                               4, KeptList::NewSongs, QStringLiteral("newsongs.vlm"), stats::LoadNewSongList,
                               stats::SaveNewSongList_v2));
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Update New Song List")); });
  t.step([&] { stats::UpdateNewSongList(frm); });
  t.step([] { Progress(5); });
  RunListStep(frm, t, Playlist("Loading Library", "Loading Playlist: Library...", "Converting Playlist: Library...", 6,
                               KeptList::Library, QStringLiteral("fullplaylist.vlm"), &frmPlayer::lvwFull));
  RunListStep(frm, t, StatList("Loading Most Played", "Loading Playlist: Most Played...",
                               "Converting Playlist: Most Played...", 0, KeptList::MostPlayed,
                               QStringLiteral("mostplayed.vlm"), stats::LoadMostPlayed, stats::SaveMostPlayed_v2));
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
  RunListStep(frm, t, {"Loading Notes", "Loading Playlist: Notes...", nullptr, 0, KeptList::Notes, QString(),
                       favorites::LoadNoteList, nullptr});

  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading Favorites")); });
  t.step([] { Status(QStringLiteral("Loading Playlist: Favorites...")); });
  if (modVariables::bConvertPlaylists) {
    bool everyFile = false;
    // The saved playlists pass through the Requests list: its rows, as its
    // own step read them, are put back afterwards.
    std::vector<lists::StoredRow> requests;
    t.step([&] { requests = RowsOf(frm.lvwRequests()); });
    t.step([] { Status(QStringLiteral("Converting previously saved playlists...")); });
    t.step([&] {
      // Folders that were never made hold nothing to convert.
      for (const char* folder : {"playlists/saved", "playlists/favorites"})
        QDir().mkpath(modVariables::sBasePath + QString::fromLatin1(folder));
      everyFile = frm.Playlists().ConvertPreviousSavedPlaylists();
    });
    if (!everyFile) frm.setListsInFormat2(false);
    // The version is stored only when every file is in format 2.0 now, so
    // a conversion cut short runs again at the next start (the files that
    // did convert are recognised and read as they are).
    if (frm.ListsInFormat2())
      t.step([] {
        modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("PLAYLISTVERSION"), QStringLiteral("2.0"),
                            frame::ProfileSettingsFile());
      });
    t.step([] { modVariables::sPlaylistVersion = QStringLiteral("2.0"); });
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading Requests after conversions")); });
    t.step([] { Status(QStringLiteral("Loading Playlist: Requests...")); });
    // Not a second read of requests.vlm: that would read an old-form file
    // that failed to convert as format 2.0 and clear its load-failed flag.
    t.step([&] {
      controls::ListView& list = frm.lvwRequests();
      list.ListItems.Clear();
      list.ListItems.Reserve(static_cast<int>(requests.size()));
      for (const lists::StoredRow& row : requests) frm.Playlists().AppendListedRow(list, row);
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
