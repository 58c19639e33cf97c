/*
 * Finds an attached iPod among the removable volumes, reads its song database into the shared iPod
 * state and fills the iPod list from it. LoadiPodDatabase clears sIPodDrive, bIPodFound,
 * bIPodLoaded, iPodSongs and sDamage, then sets them from what the search and the read find.
 * AddiPodRefresh calls it and copies the MP3 songs into lvwIPod. BuildIPodBar must create the
 * status label before Status or ShowStatus can reach it. Every Status message pumps window events,
 * so AddiPodRefresh guards against being entered again while it runs.
 */
#include "player/organiser/iPod.h"

#include <QDir>
#include <QFile>

#include "frame/Trap.h"
#include "platform/Events.h"
#include "platform/ProgramState.h"
#include "platform/RemovableVolumes.h"
#include "player/organiser/OrganiserFace.h"
#include "player/window/frmPlayer.h"
#include "songs/IPodSongPath.h"

namespace iPod {

QString sIPodDrive;
bool bIPodFound = false;
bool bIPodLoaded = false;
std::vector<songs::iPodSong> iPodSongs;
QString sDamage;

namespace {
// The reset is registered at static start-up and returns every piece of iPod state to its value
// before the first load.
const bool registered = platform::OnResetProgramState([] {
  sIPodDrive.clear();
  bIPodFound = bIPodLoaded = false;
  iPodSongs.clear();
  sDamage.clear();
});
}  // namespace

bool OnTheIPod(const QString& path) {
  if (sIPodDrive.isEmpty()) return false;
  const QString drive = QDir::cleanPath(sIPodDrive);
  // The cleaned drive must match the whole path or be followed by a '/', so /media/IPOD2 does not
  // count as lying under /media/IPOD; the path itself is compared as given, without cleaning.
  return path == drive || path.startsWith(drive + QLatin1Char('/'));
}

}  // namespace iPod

namespace player::organiser {
namespace {

constexpr int kStatus = 20;
constexpr double kBarHeight = 570;  // the iPod bar's, as the page switch places it
const QString kDatabase = QStringLiteral("/iPod_Control/iTunes/iTunesDB");
// A song database is a few MB; a file far larger is no iPod's.
constexpr qint64 kLargestDatabase = 64 << 20;

// The status line takes a second line when its text needs one (a drive's
// name or a damaged database's reason can make it long), and stands centred
// in the iPod bar either way.
void ShowStatus(frmPlayer& frm, const QString& text) {
  controls::Label& status = frm.lblPlaylistInfo()(kStatus);
  status.setCaption(text);
  // The label is centred by its height after the caption is set, so a wrapped two-line caption
  // sits higher: a 270-high label gets a top of (570 - 270) / 2 = 150.
  status.setTop((kBarHeight - status.Height()) / 2);
}

void Status(frmPlayer& frm, const QString& text) {
  ShowStatus(frm, text);
  // Pumping events lets the new text paint before the slow search or read that follows.
  platform::DoEvents();
}

QString FindiPodDrive() {
  for (const QString& volume : platform::RemovableVolumes()) {
    const QString drive = QDir::cleanPath(volume);
    if (QFileInfo(drive + kDatabase).isFile()) return drive;
    // Events also run between volumes, so the window keeps answering while each volume is probed.
    platform::DoEvents();
  }
  return {};
}

// Why the walk ended early and how many tracks were left out for lying
// outside the iPod, as far as either happened.
QString DamageNote(const QString& walk, qsizetype outside) {
  QStringList note;
  if (!walk.isEmpty()) note << walk;
  if (outside == 1) note << QStringLiteral("1 track lies outside the iPod");
  if (outside > 1) note << QString::number(outside) + QStringLiteral(" tracks lie outside the iPod");
  // For example, a walk reason of "cut short" with outside 3 gives "cut short; 3 tracks lie
  // outside the iPod", and an empty reason with outside 0 gives "".
  return note.join(QStringLiteral("; "));
}

QString LoadedStatus() {
  // bIPodLoaded tells apart a read that finished despite damage from one that stopped partway, and
  // so picks which of the two endings is shown.
  if (iPod::sDamage.isEmpty()) return QStringLiteral("Loaded all MP3 type files on iPod!");
  return QStringLiteral("iPod database damaged (") + iPod::sDamage +
         (iPod::bIPodLoaded ? QStringLiteral("): loaded the other MP3 files.")
                            : QStringLiteral("): loaded the MP3 files before it."));
}

}  // namespace

void LoadiPodDatabase(frmPlayer& frm) {
  // Every result is cleared first, so an early return or a throw below leaves no songs or damage
  // note from an earlier load.
  iPod::iPodSongs.clear();
  iPod::bIPodLoaded = false;
  iPod::sIPodDrive.clear();
  iPod::sDamage.clear();
  Status(frm, QStringLiteral("Attempting to find iPod..."));
  // Only a drive that holds the database is the iPod's.
  const QString drive = FindiPodDrive();
  iPod::bIPodFound = !drive.isEmpty();
  // When no iPod is found, sIPodDrive stays empty, so OnTheIPod answers false for every path.
  if (!iPod::bIPodFound) return;
  iPod::sIPodDrive = drive;
  Status(frm, QStringLiteral("iPod found on drive ") + drive + QStringLiteral(" - Loading Database..."));
  QFile file(drive + kDatabase);
  if (!file.open(QIODevice::ReadOnly))
    throw platform::VbError(53, QStringLiteral("File not found: ") + file.fileName());
  // A file that is too large is recorded as damage and left unread, with no songs and bIPodLoaded
  // false.
  if (file.size() > kLargestDatabase) {
    iPod::sDamage = QStringLiteral("the database is too large to be an iPod's");
    return;
  }
  songs::IPodDatabase database = songs::ReadIPodDatabase(file.readAll());
  // Its result is handed to DamageNote as the count of tracks dropped for lying outside the drive.
  const qsizetype outside = songs::KeepSongsOnTheIPod(database.songs, drive);
  iPod::iPodSongs = std::move(database.songs);
  iPod::bIPodLoaded = database.complete;
  iPod::sDamage = DamageNote(database.damage, outside);
}

void AddiPodRefresh(frmPlayer& frm) {
  // Each Status call runs DoEvents, so a second click on refresh can arrive mid-refresh; this flag
  // makes that click return at once.
  static bool busy = false;  // it lets window events run
  if (busy) return;
  busy = true;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddiPodRefresh")};
  t.step([&] { Status(frm, QStringLiteral("Please wait...")); });
  t.step([&] { LoadiPodDatabase(frm); });
  if (!t.left() && !iPod::bIPodFound) t.step([&] { Status(frm, QStringLiteral("No iPod found!")); });
  if (!t.left() && iPod::bIPodFound) {
    t.step([&] {
      Status(frm, QStringLiteral("Loading ") + QString::number(iPod::iPodSongs.size()) + QStringLiteral(" songs..."));
    });
    controls::ListView& list = frm.lvwIPod();
    t.step([&] {
      list.ListItems.Clear();
      for (const songs::iPodSong& song : iPod::iPodSongs) {
        // Only locations ending in lowercase .mp3 are listed, because endsWith is case-sensitive
        // here.
        if (!song.sLocation.endsWith(QStringLiteral(".mp3"))) continue;
        // Row captions count the rows already added, so they run 1, 2, 3 with no gaps for the
        // songs that were skipped.
        controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
        const QString cells[] = {QStringLiteral("0.0"), song.sTitle, song.sArtist, song.sTime, song.sGenre,
                                 song.sPath};
        // Subitem j takes cells[j - 1], so subitem 1 gets "0.0" and subitem 6 gets the song's
        // path.
        for (int j = 1; j <= 6; ++j) row.setSubItems(j, cells[j - 1]);
      }
    });
    t.step([&] { Status(frm, LoadedStatus()); });
  }
  busy = false;
}

void BuildIPodBar(frmPlayer& frm) {
  controls::PictureBox& bar = frm.picPLMenu()(161);
  controls::Label& status = FaceCaption(frm.lblPlaylistInfo().Load(kStatus, &bar), {}, 8.25);
  status.Move(1650, 165, 6600, 270);
  status.setWordWrap(true);
  // With wrapping and auto-size on, long text grows the label to a second line, and ShowStatus
  // then recentres it by that new height.
  status.setAutoSize(true);
  ShowStatus(frm, QStringLiteral("iPod Information..."));
  // The title is a separate label parented to the bar, not an element of the lblPlaylistInfo
  // array.
  controls::Label& title = FaceCaption(*new controls::Label(&bar), QStringLiteral("VLM-QX iPod Support 1.0"), 8.25, false);
  title.setObjectName(QStringLiteral("Label3"));
  title.setAlignment(controls::vbRightJustify);
  title.Move(8400, 165, 3300, 270);
}

}  // namespace player::organiser
