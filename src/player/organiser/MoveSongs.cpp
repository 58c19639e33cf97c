#include "player/organiser/MoveSongs.h"

#include <QDir>
#include <algorithm>

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/RealPlace.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/startup/StartupVariables.h"
#include "frame/utilities/modProgressBar.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Events.h"
#include "player/organiser/FileOps.h"
#include "player/organiser/FollowMove.h"
#include "player/organiser/MovePanel.h"
#include "player/organiser/MovePattern.h"
#include "player/organiser/MovePlaces.h"
#include "player/organiser/MoveRecord.h"
#include "player/organiser/MoveState.h"
#include "player/organiser/SongTagsForMove.h"
#include "player/window/frmPlayer.h"

namespace player::organiser {
namespace {

constexpr int kFrom = 0, kTo = 1, kStart = 4, kClose = 5, kStrip = 6, kStatus = 15;

void Tell(const QString& text, bool blink) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, blink);
}

void WatchStatus(const QString& status) {
  modINIMod::WriteINI(QStringLiteral("WATCHFLDR"), QStringLiteral("STATUS"), status, frame::RefreshStatusFile());
}

void DrawProgress(frmPlayer& frm, long maximum, long value) {
  modProgressBar::DrawProgressBar(frm.picMSButtons(kStrip), 0, maximum, value, false, controls::RGB(255, 255, 255),
                                  controls::RGB(0, 0, 255), controls::RGB(128, 255, 255), 2, false);
}

// The To list's row for `path`: the one at `hint` unless events moved it.
int RowOfSong(controls::ListView& list, const QString& path, int hint) {
  if (hint >= 1 && hint <= list.ListItems.Count() && list.ListItems(hint).Tag() == path) return hint;
  for (int row = 1; row <= list.ListItems.Count(); ++row)
    if (list.ListItems(row).Tag() == path) return row;
  return 0;
}

// The reasons a song stays, each told once a run.
struct SkipReasons {
  bool titleArtist = false, genre = false, album = false, deck = false;
  bool outsideWatch = false, noName = false, leadsOut = false, taken = false;
};

bool Tell(bool applies, bool& told, QString& text, const QString& sentence) {
  if (!applies || told) return false;
  told = true;
  if (!text.isEmpty()) text += QStringLiteral("\r\n\r\n");
  text += sentence;
  return true;
}

// A reason found on its own, past the tag tests: told at once, once a run.
void TellOnce(bool& told, const QString& sentence) {
  QString text;
  if (Tell(true, told, text, sentence)) Tell(text, true);
}

// Whether the song may move; if not, the reasons not yet told are told.
bool Movable(frmPlayer& frm, const QString& path, const SongTags& tags, SkipReasons& told) {
  const bool noTitle = tags.title.isEmpty() || tags.artist.isEmpty();
  const bool badGenre = tags.genre.isEmpty() || tags.genre == u"Other" || tags.genre == u"Unknown";
  const bool noAlbum = tags.album.isEmpty();
  const bool inDeck = path == frm.DeckP1.sFilename || path == frm.DeckP2.sFilename;
  if (!noTitle && !badGenre && !noAlbum && !inDeck) return true;
  QString text;
  Tell(noTitle, told.titleArtist, text, QStringLiteral("Files with the Title/Artist that is empty will not be moved!"));
  Tell(badGenre, told.genre, text, QStringLiteral("Files with the Genre of Other/Unknown will not be moved!"));
  Tell(noAlbum, told.album, text, QStringLiteral("Files with the Album empty will not be moved!"));
  Tell(inDeck, told.deck, text, QStringLiteral("Files loaded in any player will not be moved!"));
  if (!text.isEmpty()) Tell(text, true);
  return false;
}

// One song moved and followed everywhere; false when it stays (and the DJ
// is told why, once a run for each reason).
bool MoveOne(frmPlayer& frm, frame::Trap& t, const QString& root, const QString& path, const SongTags& tags,
             SkipReasons& told) {
  const std::optional<QString> target =
      BuildTargetPath(root, frm.cboSongInfo(4).Text(), tags, path.right(4));
  if (!target) {
    modErrorHandling::LogEvent(QStringLiteral("Not moved, its tags make no name under the move folder: ") + path);
    TellOnce(told.noName, QStringLiteral("Files whose tags make no folder or file name will not be moved!"));
    return false;
  }
  // A link among the folders (made by hand, or by someone else) would take
  // the song wherever it leads.
  if (!frame::LiesInside(*target, root)) {
    modErrorHandling::LogEvent(QStringLiteral("Not moved, its new folder leads out of the move folder: ") + *target);
    TellOnce(told.leadsOut, QStringLiteral("Files whose new folder leads out of the move folder will not be moved!"));
    return false;
  }
  if (QFileInfo::exists(*target) || QFileInfo(*target).isSymLink()) {
    modErrorHandling::LogEvent(QStringLiteral("Not moved, a file stands at its new name: ") + *target);
    TellOnce(told.taken, QStringLiteral("Files whose new name is taken already will not be moved!"));
    return false;
  }
  t.step([&] {
    const QString folder = QFileInfo(*target).path();
    if (!QDir().mkpath(folder)) throw platform::VbError(75, QStringLiteral("Path/File access error: ") + folder);
  });
  // The move is on the disk before the file moves: should the player die
  // before the lists that follow the song are written, the next start
  // follows it from there (MoveReplay.h). Unrecorded, the song stays.
  bool recorded = false;
  t.step([&] {
    RecordMove(path, *target);
    recorded = true;
  });
  if (!recorded) return false;
  bool moved = false;
  t.step([&] { moved = MoveFile(path, *target); });
  if (!moved) return false;
  // From here to the end of its follow the song is in hand: the pumps
  // between (the status shown, the re-link's progress) may run a
  // power-down, which follows it before it writes the lists
  // (FollowSongInHand) and ends the program. An end signal or the
  // desktop's close waits for the move to stop, but the X server gone
  // cannot wait: Qt reports a lost display in such a pump and ends the
  // program right after.
  MoveStateOf(frm).songInHand = MovedSong{path, *target};
  t.step([&] {
    frm.lblPlaylistInfo()(kStatus).setCaption(QStringLiteral("Changing playlist filenames"));
    platform::DoEventsEachFrame();
  });
  FollowMovedSong(frm, t, path, *target);
  MoveStateOf(frm).songInHand.reset();
  return true;
}

// The run's end, whatever ended it: the scanner goes on and the panel is
// the idle panel again.
void EndRun(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartMovingFiles")};
  t.step([&] { DrawProgress(frm, 1, 0); });
  frm.picMSButtons(kStrip).hide();
  frm.lblPlaylistInfo()(kStatus).setCaption(QString());
  platform::DoEvents();
  t.step([] { WatchStatus(QStringLiteral("RUN")); });
  frm.picMSButtons(kClose).show();
  frm.picMSButtons(kStart).setPicture(frm.imgTimerPics.ListImages(59).Picture);
  frm.bMovingFiles = false;
  if (!frm.picWatchList->Visible()) Tell(QStringLiteral("Moving of files completed!!"), true);
}

}  // namespace

void ManagePlaylists(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ManagePlaylists")};
  const QString& root = modVariables::sOrganizePath;
  const qsizetype slash = std::max(root.lastIndexOf(u'/'), root.lastIndexOf(u'\\'));
  ShowDestination(frm, root.size() <= 9 ? root : root.mid(slash + 1));
  if (!frm.bMovingFiles) {
    controls::ListView& from = lstvwMoveSongs(frm, kFrom);
    from.ListItems.Clear();
    lstvwMoveSongs(frm, kTo).ListItems.Clear();
    controls::ListView& watch = frm.lvwWatchFLDR();
    const int rows = watch.ListItems.Count();
    t.step([&] {
      const int column = ::lists::FilenameSubItem(watch);
      for (int row = 1; row <= rows; ++row) {
        const controls::ListItem song = watch.ListItems(row);
        controls::ListItem item = from.ListItems.Add(from.ListItems.Count() + 1, song.SubItems(2));
        item.setSubItems(1, song.SubItems(3));
        item.setSubItems(2, song.SubItems(5));
        item.setTag(song.SubItems(column));
      }
    });
    if (from.ListItems.Count() == 0) {
      Tell(QStringLiteral("You don't have any Watch Folder songs to move!\r\nIt may take a short while for songs to "
                          "show up."),
           false);
      return;
    }
    if (modVariables::lngP1Channel != 0 || modVariables::lngP2Channel != 0)
      Tell(QStringLiteral("It is not recommended to\r\nmove files while playing music!\r\n\r\nApplication may not "
                          "respond in a timely manner."),
           false);
  }
  controls::PictureBox& panel = *frm.picWatchList;
  panel.Move(1185, 75, 14010, 5760);
  panel.raise();
  panel.show();
}

void StartMovingFiles(frmPlayer& frm) {
  if (frm.bMovingFiles) return;  // a move runs already
  controls::ListView& to = lstvwMoveSongs(frm, kTo);
  if (to.ListItems.Count() == 0) {
    Tell(QStringLiteral("Add songs to the 'To' list!"), false);
    return;
  }
  const std::optional<QString> root = MoveRoot();
  if (!root) {
    Tell(QStringLiteral("Set the folder to move songs to first!\r\n(Options: AUTOORGANIZEMOVEPATH)"), false);
    return;
  }
  // Whatever the tags, a pattern climbing out of the move folder (or
  // naming no file) moves no song: that is the pattern's fault.
  if (!IsUsablePattern(frm.cboSongInfo(4).Text())) {
    Tell(QStringLiteral("This pattern makes no file name inside the move folder!\r\nChoose another pattern."), false);
    return;
  }
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartMovingFiles")};
  QStringList watchFolders;
  if (!t.step([&] { watchFolders = WatchFolders(); })) return;
  WatchStatus(QStringLiteral("PAUSE"));
  frm.picMSButtons(kClose).hide();
  frm.picMSButtons(kStart).setPicture(frm.imgTimerPics.ListImages(62).Picture);
  frm.bMovingFiles = true;
  MoveStateOf(frm).bInterruptMovingFiles = false;
  platform::DoEvents();

  int row = 1, handled = 0;
  const int maximum = to.ListItems.Count();
  SkipReasons told;
  while (!t.left() && !MoveStateOf(frm).bInterruptMovingFiles && row <= to.ListItems.Count()) {
    frm.picMSButtons(kStrip).show();
    t.step([&] { DrawProgress(frm, maximum, handled); });
    const QString path = to.ListItems(row).Tag();
    SongTags tags;
    t.step([&] { tags = ReadTagsForMove(path); });
    frm.lblPlaylistInfo()(kStatus).setCaption(path);
    platform::DoEventsEachFrame();
    if (!Movable(frm, path, tags, told)) {
      ++row;
      ++handled;
      continue;
    }
    bool moved = false;
    if (!IsRegularFile(path)) {
      modErrorHandling::LogEvent(QStringLiteral("Not moved, no song file: ") + path);
    } else if (!InWatchFolder(watchFolders, path)) {
      modErrorHandling::LogEvent(QStringLiteral("Not moved, no song of a watch folder: ") + path);
      TellOnce(told.outsideWatch, QStringLiteral("Files outside the watch folders will not be moved!"));
    } else {
      moved = MoveOne(frm, t, *root, path, tags, told);
    }
    if (!moved) {
      ++row;
      continue;
    }
    ++handled;
    // The next song has moved up into this row.
    const int at = RowOfSong(to, path, row);
    if (at > 0) to.ListItems.Remove(at);
    if (row <= to.ListItems.Count()) {
      to.ListItems(row).setSelected(true);
      to.ListItems(row).EnsureVisible();
    }
  }
  // Also after an Abort: a run left half-ended would keep the scanner
  // paused and the organiser locked (no Close button, Start only a stop)
  // until the player ends.
  EndRun(frm);
}

void FollowSongInHand(frmPlayer& frm) {
  std::optional<MovedSong>& inHand = MoveStateOf(frm).songInHand;
  if (!inHand) return;
  const MovedSong song = *inHand;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartMovingFiles")};
  FollowMovedSong(frm, t, song.from, song.to);
  inHand.reset();
}

}  // namespace player::organiser
