#include "player/stats/PlayHistory.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "frame/DateForms.h"
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "frame/startup/StartupVariables.h"
#include "lists/PlaylistRowCells.h"
#include "player/decks/SongTags.h"
#include "player/organiser/ReadFullFile.h"
#include "player/stats/PlayLogs.h"
#include "player/stats/RowTexts.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace player::stats {
namespace {

const QString kInvalidPath = QStringLiteral("Invalid path!");

struct Day {
  QDate date;
  QString folder;
};

// A line whose first field is a path with a drive ("C:\...") was written
// path first, and so is every line after it in the same log. Such a line
// names a drive-letter path, which no file on this system has, so it never
// gives a row: the older rule that a one-character field after its path
// drops the path has nothing to act on and is not kept.
bool StartsPathFirst(const QStringList& fields) { return fields.front().size() >= 2 && fields.front().at(1) == u':'; }

bool IsShownFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && !info.isHidden();
}

// The file's name without its last four characters (its ".mp3").
QString BareName(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QChar('/')) + 1);
  return name.left(name.size() - 4);
}

// A path-first line's name: the song's artist and title from its file.
QString NameFromFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return kInvalidPath;
  if (!songs::IsTaggedSong(path)) return {};
  const decks::SongTags tags = decks::ReadSongTags(path);
  const QString name = tags.Artist + QStringLiteral(" - ") + tags.Title;
  return name == u" - " ? BareName(path) : name;
}

}  // namespace

void LoadPlayHistory(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadPlayHistory")};
  controls::ComboBox& box = frm.cboSongInfo(5);
  box.Clear();
  frm.lvwSongInfo(0).ListItems.Clear();
  const QDir folder(DailyPlaysFolder());
  if (!folder.exists()) return;
  std::vector<Day> days;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    const QDate date = frame::ReadShortDate(entry.fileName().replace(QChar('-'), QChar('/')));
    const bool listed = t.step([&] {
      if (!date.isValid())
        throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch: ") + entry.fileName());
      days.push_back({date, entry.absoluteFilePath()});
    });
    if (!listed) return;
  }
  std::stable_sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.date > b.date; });
  int chosen = days.empty() ? -1 : 0;
  for (const Day& day : days) {
    const QString text = frame::ShortDate(day.date);
    if (chosen == 0 && QString(text).replace(QChar('/'), QChar('-')) == modErrorHandling::sSessionDate)
      chosen = box.ListCount();
    box.AddItem(text);
    box.setItemData(box.ListCount() - 1, day.folder);
  }
  if (chosen >= 0) t.step([&] { box.setListIndex(chosen); });
}

// The chosen day's folder as it was listed, not one rebuilt from the box's
// text: a folder named under another short-date form (06-15-2010 where the
// desktop now writes 6/15/2010) is listed as a day, and rebuilt from its
// text it would not be found, so its plays could never be shown.
QString SelectedDayFolder(frmPlayer& frm) {
  const controls::ComboBox& box = frm.cboSongInfo(5);
  return box.ListIndex() < 0 ? QString() : box.itemData(box.ListIndex()).toString();
}

void LoadSelectedPlayHistory(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSelectedPlayHistory")};
  const QString day = frm.cboSongInfo(5).Text();
  const QString folder = SelectedDayFolder(frm);
  const QString log = folder + QStringLiteral("/todaysplays.log");
  if (day.isEmpty() || folder.isEmpty() || !QFileInfo(folder).isDir() || !QFileInfo(log).isFile()) return;
  const QString text = organiser::ReadFullFile(log);
  const QStringList lines = PlayRecordLines(text);
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Load selected play history: ") + text); });
  controls::ListView& view = frm.lvwSongInfo(0);
  view.ListItems.Clear();
  bool pathFirst = false;
  for (const QString& line : lines) {
    t.step([&] {
      const QStringList fields = ReadPlayRecord(line);
      pathFirst = pathFirst || StartsPathFirst(fields);
      QString name;
      if (pathFirst) {
        name = NameFromFile(fields.front());
      } else {
        name = fields.front();
        // An artist of one character is left out, as an empty one is.
        if (fields.size() > 1 && fields.at(1).size() > 1) name += QStringLiteral(" - ") + fields.at(1);
      }
      if (name.isEmpty()) return;
      controls::ListItem row = view.ListItems.Add(QString::number(view.ListItems.Count() + 1));
      row.setSubItems(1, name);
      if (name == kInvalidPath) lists::SetRowColor(row, controls::vbRed, 1);
    });
    if (t.left()) return;
  }
}

void LoadPlayHistoryList(const QString& sFilename, frmPlayer& frm, controls::ListView& lvwList) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadPlayHistoryList")};
  if (!IsShownFile(sFilename)) return;
  bool pathFirst = false;
  for (const QString& line : PlayRecordLines(organiser::ReadFullFile(sFilename))) {
    const QStringList fields = ReadPlayRecord(line);
    pathFirst = pathFirst || StartsPathFirst(fields);
    // The path is the last of the four fields the log writes: a log from
    // before titles were stored safely may have more.
    const QString path = pathFirst ? fields.front() : fields.size() >= 4 ? fields.back() : QString();
    if (path.isEmpty() || !IsShownFile(path)) continue;
    t.step([&] {
      SongRowTexts texts = ReadSongRowTexts(path);
      if (texts.Title.isEmpty() && songs::IsTaggedSong(path)) texts.Title = BareName(path);
      const controls::ListItem row = lists::AppendPlaylistRow(
          lvwList, {RowBPM(path, QStringLiteral("0.0")), texts.Title, texts.Artist, texts.Time, texts.Genre, path});
      if (views::CheckForSongPlayed(frm, path)) {
        lists::SetRowColor(row, lists::kPlayedColor, 6);
        lvwList.Refresh();
      }
    });
    if (t.left()) return;
  }
}

}  // namespace player::stats
