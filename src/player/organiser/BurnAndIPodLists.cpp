#include "player/organiser/BurnAndIPodLists.h"

#include <QDir>
#include <QStandardPaths>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/RealPlace.h"
#include "frame/ReplaceFile.h"
#include "frame/TimeFormat.h"
#include "frame/Trap.h"
#include "frame/utilities/modProgressBar.h"
#include "lists/PlaylistRowCells.h"
#include "lists/SavedPlaylistNames.h"
#include "platform/Events.h"
#include "player/organiser/FileOps.h"
#include "player/window/frmPlayer.h"

namespace player::organiser {
namespace {

constexpr int kLargestBurn = 30;
constexpr int kSave = 118, kCancel = 117, kStrip = 160, kBurnCopy = 3, kNameBox = 5, kCaption = 14;

// The lists whose songs are not for a CD, by their control name.
const std::pair<const char*, const char*> kRefused[] = {
    {"lvwMostPlayed", "Most Played"}, {"lvwFull", "Library"},  {"lvwFavSecSongs", "Favorites"},
    {"lvwNewSongs", "New Songs"},     {"lvwNotes", "Notes"},   {"lvwWatchFLDR", "Watch List"},
};

void DrawStrip(frmPlayer& frm, long minimum, long maximum, long value) {
  modProgressBar::DrawProgressBar(frm.picPLMenu()(kStrip), minimum, maximum, value, false,
                                  controls::RGB(255, 255, 255), controls::RGB(0, 0, 255),
                                  controls::RGB(128, 255, 255), 2, false);
}

// The file name a copy takes: the song's own, or the first free "n_" form.
QString FreeName(const QString& folder, const QString& name) {
  QString target = folder + name;
  for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
    target = folder + QString::number(n) + QLatin1Char('_') + name;
  return target;
}

void CopyOne(frmPlayer& frm, controls::ListView& list, int row, int column, const QString& folder) {
  const controls::ListItem item = list.ListItems(row);
  frm.lblPlaylistInfo()(kCaption).setCaption(item.SubItems(2) + QStringLiteral(" - ") + item.SubItems(3));
  platform::DoEvents();
  if (row > list.ListItems.Count()) return;  // the list changed meanwhile
  const QString source = list.ListItems(row).SubItems(column);
  const QString name = source.mid(std::max(source.lastIndexOf(u'/'), source.lastIndexOf(u'\\')) + 1);
  if (name.isEmpty() || name == u"." || name == u"..") return;
  // A name taken between the choice and the copy is never written over.
  if (!CopyFile(source, FreeName(folder, name)) && IsRegularFile(source))
    modErrorHandling::LogEvent(QStringLiteral("Not copied for burning: ") + source);
}

// Whether the burn folder is a folder of its own in the home folder, or
// not made yet: a link there would take the copies wherever it leads.
bool BurnFolderIsItsOwn() {
  const std::optional<QString> home = frame::RealPlace(QDir::homePath());
  return home && frame::RealPlace(BurnFolder()) == QDir(*home).filePath(QStringLiteral("Burn"));
}

// Backs the box into name entry for its next opening.
void NameEntryMode(frmPlayer& frm) {
  frm.txtMP3Info()(kNameBox).show();
  frm.picPLMenu()(kSave).show();
  frm.picPLMenu()(kCancel).show();
  frm.chkOverwrite().hide();
  frm.lblPlaylistInfo()(kCaption).setCaption(QStringLiteral("Please enter a playlist name"));
  frm.picPLMenu()(kStrip).hide();
  frm.chkLogOptions()(kBurnCopy).setValue(controls::vbUnchecked);
}

// Where an iPod playlist goes, and how the DJ hears of that place.
struct ExportFolder {
  QString path;
  QString spoken;
};

// The desktop folder the desktop names (its user folders, else ~/Desktop),
// made when it is missing; the home folder when it cannot be made.
ExportFolder DesktopOrHome() {
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty() && QDir().mkpath(desktop)) return {desktop, QStringLiteral("your desktop")};
  return {QDir::homePath(), QStringLiteral("your home folder")};
}

// One line of fields joined by TAB: a TAB or line break inside a value
// would move every later field.
QString Line(QStringList fields) {
  for (QString& field : fields)
    for (QChar& c : field)
      if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0)) c = u' ';
  return fields.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

}  // namespace

QString BurnFolder() { return QDir::homePath() + QStringLiteral("/Burn/"); }

void CopyFilesForBurning(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CopyFilesForBurning")};
  controls::ListView* list = frm.GetVisibleList();
  if (!list) return;  // no song list on show
  for (const auto& [name, shown] : kRefused)
    if (list->Name() == QLatin1String(name)) {
      frame::AddNewMessage(QStringLiteral("Cannot copy files from '") + QLatin1String(shown) +
                               QStringLiteral("'...\r\nChange playlists and try again."),
                           QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
      return;
    }
  if (list->ListItems.Count() > kLargestBurn) {
    frame::AddNewBasicMessage(
        QStringLiteral("This list has to many songs in it to copy files.  Please reduce the number of songs."));
    return;
  }
  int column = 0;
  if (!t.step([&] { column = ::lists::FilenameSubItem(*list); })) return;
  const QString folder = BurnFolder();
  if (!BurnFolderIsItsOwn()) {
    modErrorHandling::LogEvent(QStringLiteral("Not copied for burning, the burn folder is a link: ") + folder);
    frame::AddNewBasicMessage(QStringLiteral("~/Burn leads to another folder!\r\nNo files were copied."));
    return;
  }
  if (!t.step([&] {
        if (!QDir().mkpath(folder)) throw platform::VbError(75, QStringLiteral("Path/File access error: ") + folder);
      }))
    return;
  // Only this player copies into its burn folder, and one song at a time:
  // a copy's temporary file found before the burn is one a burn cut short
  // (the player killed) left, however young.
  t.step([&] { frame::RemoveSaveCopiesOfNamesEndingIn(folder, QString()); });
  frm.picPLMenu()(kSave).hide();
  frm.chkLogOptions()(kBurnCopy).hide();
  for (int row = 1; row <= list->ListItems.Count() && !t.left(); ++row) {
    t.step([&] { CopyOne(frm, *list, row, column, folder); });
    t.step([&] { DrawStrip(frm, 1, list->ListItems.Count(), row); });
    platform::DoEventsEachFrame();
  }
  t.step([&] { DrawStrip(frm, 0, 10, 0); });
  platform::DoEvents();
  t.step([&] { frm.CloseAllPLWindows(); });
  t.step([&] { NameEntryMode(frm); });
}

void SaveiPodPlaylist(frmPlayer& frm, const QString& sName) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SaveiPodPlaylist")};
  // The name is typed: it names one file in the folder, nowhere else.
  if (!::lists::IsPlainPlaylistName(sName)) {
    frame::AddNewBasicMessage(
        QStringLiteral("A playlist name cannot hold / or \\ or begin with a dot!\r\nChoose another name."));
    return;
  }
  controls::ListView* list = frm.GetVisibleList();
  if (!list) return;
  const ExportFolder folder = DesktopOrHome();
  const QString path = folder.path + QLatin1Char('/') + sName + QStringLiteral(".txt");
  int column = 0;
  if (!t.step([&] { column = ::lists::FilenameSubItem(*list); })) return;
  if (list->ColumnHeaders.Count() < 6) return;  // no song list
  QString text = Line({"Name", "Artist", "Composer", "Album", "Grouping", "Genre", "Size", "Time", "Disc Number",
                       "Disc Count", "Track Number", "Track Count", "Year", "Date Modified", "Date Added", "Bit Rate",
                       "Sample Rate", "Volume Adjustment", "Kind", "Equalizer", "Comments", "Play Count",
                       "Last Played", "My Rating", "Location"});
  for (int row = 1; row <= list->ListItems.Count() && !t.left(); ++row) {
    t.step([&] {
      const controls::ListItem item = list->ListItems(row);
      QStringList fields(25);
      fields[0] = item.SubItems(2);
      fields[1] = item.SubItems(3);
      fields[5] = item.SubItems(5);
      fields[7] = QString::number(frame::TimeToSeconds(item.SubItems(4)));
      fields[24] = item.SubItems(column);
      text += Line(fields);
    });
    platform::DoEventsEachFrame();
  }
  if (t.left()) return;
  // A save cut short (the player killed while it wrote) leaves its copy in
  // the folder, where nothing else would ever take it away.
  t.step([&] { frame::RemoveSaveCopiesOfNamesEndingIn(folder.path, QStringLiteral(".txt")); });
  // A playlist of that name is replaced whole, without a question; a link
  // of that name is replaced, never the file it leads to.
  if (!t.step([&] { frame::ReplaceFile(path, text.toUtf8(), frame::FileReplacement::Existing::ReplaceName); }))
    return;
  frame::AddNewBasicMessage(QStringLiteral("iPod playlist has been saved to ") + folder.spoken + QLatin1Char('.'));
}

}  // namespace player::organiser
