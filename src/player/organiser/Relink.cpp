#include "player/organiser/Relink.h"

#include <QDir>

#include "frame/INI.h"
#include "frame/PathNames.h"
#include "frame/ReplaceFile.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/startup/StartupVariables.h"
#include "lists/FolderWalk.h"
#include "lists/PlaylistFile.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Events.h"
#include "player/organiser/FileOps.h"
#include "player/organiser/ReadFullFile.h"
#include "player/window/frmPlayer.h"

namespace player::organiser {
namespace {

bool EndsValue(const QString& text, qsizetype at) {
  return at == text.size() || text[at] == u'\t' || text[at] == u'\r' || text[at] == u'\n';
}
bool StartsValue(const QString& text, qsizetype at) {
  return at == 0 || text[at - 1] == u'\t' || text[at - 1] == u'\r' || text[at - 1] == u'\n';
}

// A quoted value of the old form: its quotes stand between a field
// boundary (comma, TAB or line end) and the path.
bool QuotedValue(const QString& text, qsizetype start, qsizetype end) {
  if (start == 0 || end >= text.size() || text[start - 1] != u'"' || text[end] != u'"') return false;
  const qsizetype before = start - 1, after = end + 1;
  const bool openOk = StartsValue(text, before) || text[before - 1] == u',';
  const bool closeOk = EndsValue(text, after) || text[after] == u',';
  return openOk && closeOk;
}

// How a path stands inside a quoted value: its double quotes as "CHR(34)".
QString InQuotes(QString path) { return path.replace(u'"', QStringLiteral("CHR(34)")); }

// `text` with every whole value `found` replaced by `newPath`: a quoted
// value always, a TAB-separated one when `tabValues`. A quoted value gets
// the new path in its quoted form.
QString ReplaceValues(const QString& text, const QString& found, const QString& newPath, bool tabValues) {
  QString result;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(found); at >= 0; at = text.indexOf(found, at + 1)) {
    const qsizetype end = at + found.size();
    if (at < from) continue;
    const bool quoted = QuotedValue(text, at, end);
    if (!quoted && !(tabValues && StartsValue(text, at) && EndsValue(text, end))) continue;
    result += QStringView(text).mid(from, at - from);
    result += quoted ? InQuotes(newPath) : newPath;
    from = end;
  }
  if (from == 0) return text;
  result += QStringView(text).mid(from);
  return result;
}

void SetStatus(frmPlayer& frm, const QString& text) {
  frm.lblPlaylistInfo()(15).setCaption(text);
  platform::DoEventsEachFrame();
}

// One file: read whole, changed in memory, and replaced only when a value
// changed (an untouched file keeps its time stamp). It ends in one CR LF;
// only line breaks at its end are dropped. Text such as "<BR>" in a title
// stays text: made a line break it would cut that song's row in two rows
// that name no song, the first without a path, the second with every field
// in the wrong column.
void Rewrite(frmPlayer& frm, const QString& path, const QString& oldPath, const QString& newPath) {
  if (!IsRegularFile(path)) return;
  SetStatus(frm, QStringLiteral("Checking: ") + path);
  const QString text = ReadFullFile(path);
  QString changed = ReplaceWholeValues(text, oldPath, newPath);
  if (changed == text) return;
  while (changed.endsWith(QStringLiteral("\r\n"))) changed.chop(2);
  frame::ReplaceFile(path, (changed + QStringLiteral("\r\n")).toUtf8());
}

// Every file below `folder` whose extension is `extension` (any case).
void ChangeMultipleFolders(frmPlayer& frm, frame::Trap& t, const QString& folder, const QString& extension,
                           const QString& oldPath, const QString& newPath) {
  // A profile that has none of these yet (no song played in it yet) is no
  // failure: reporting it would ask the DJ about nothing at every song moved.
  if (!QFileInfo(folder).isDir()) return;
  lists::FolderWalk walk;
  walk.File = [&](const QString& in, const QString& name, int, int) {
    if (name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
      t.step([&] { Rewrite(frm, lists::JoinPath(in, name), oldPath, newPath); });
    return true;
  };
  walk.Walk(folder);
}

QString ProfileRoot() {
  QString root = modVariables::sProfileRoot;
  if (root.isEmpty())
    root = modINIMod::ReadINI(QStringLiteral("PROFILE"), QStringLiteral("LOCATIONPROFILEROOT"), QStringLiteral("N/A"),
                              frame::GlobalSettingsFile());
  if (!QDir::isAbsolutePath(root)) return {};
  return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

}  // namespace

QString ReplaceWholeValues(const QString& text, const QString& oldPath, const QString& newPath) {
  if (oldPath.isEmpty()) return text;
  const QString changed = ReplaceValues(text, oldPath, newPath, true);
  // A quoted value holds the path's double quotes as "CHR(34)".
  if (!oldPath.contains(u'"')) return changed;
  return ReplaceValues(changed, InQuotes(oldPath), newPath, false);
}

void UpdatePlaylistFilenames(frmPlayer& frm, const QString& oldPath, const QString& newPath) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdatePlaylistFilenames")};
  std::vector<controls::ListView*> songLists;
  for (int i = 0; i <= 4; ++i) songLists.push_back(&frm.lvwSearch(i));
  for (controls::ListView* list : {&frm.lvwFull(), &frm.lvwMostPlayed(), &frm.lvwDJPlaylist(), &frm.lvwAutoDJList(),
                                   &frm.lvwRequests(), &frm.lvwFavSecSongs(0), &frm.lvwNewSongs(0),
                                   &frm.lvwWatchFLDR()})
    songLists.push_back(list);
  for (controls::ListView* list : songLists) {
    platform::DoEventsEachFrame();
    // Every row: a song that stands twice in a list is one song, and a row
    // left behind would name a file that is gone.
    t.step([&] {
      const int column = ::lists::FilenameSubItem(*list);
      for (int row = 1; row <= list->ListItems.Count(); ++row)
        if (list->ListItems(row).SubItems(column) == oldPath) list->ListItems(row).setSubItems(column, newPath);
    });
  }
  // The groups the row colours come from follow the song too.
  for (::lists::PathSet* set : {&frm.sNewSongsTotal, &frm.sSongsPlayedTotal, &frm.sMostPlayedTotal})
    if (set->contains(oldPath)) {
      set->remove(oldPath);
      set->add(newPath);
    }
  t.step([&] { UpdateAllProfileLocations(frm, oldPath, newPath); });
}

void UpdateAllProfileLocations(frmPlayer& frm, const QString& oldPath, const QString& newPath) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateAllProfileLocations")};
  t.step([&] { SetStatus(frm, QStringLiteral("Searching profile locations for file...")); });
  const QString root = ProfileRoot();
  if (root.isEmpty() || !IsRegularFile(root + QStringLiteral("profiles.vlm"))) return;
  lists::OldRecords profiles;
  t.step([&] { profiles = lists::ReadOldRecords(ReadFullFile(root + QStringLiteral("profiles.vlm")), 3); });
  for (const QStringList& record : profiles.records) {
    const QString& name = record.value(0);
    if (!frame::IsPlainFolderName(name)) continue;  // a name that would lead out of the root
    const QString folder = root + name;
    for (const char* file : {"autodjlist.vlm", "djplaylist.vlm", "mostplayed.vlm", "newsongs.vlm", "requests.vlm"})
      t.step([&] { Rewrite(frm, folder + QStringLiteral("/playlists/") + QLatin1String(file), oldPath, newPath); });
    ChangeMultipleFolders(frm, t, folder + QStringLiteral("/playlists/favorites"), QStringLiteral("lst"), oldPath,
                          newPath);
    ChangeMultipleFolders(frm, t, folder + QStringLiteral("/playlists/saved"), QStringLiteral("spl"), oldPath, newPath);
    ChangeMultipleFolders(frm, t, folder + QStringLiteral("/config/dailyplays"), QStringLiteral("log"), oldPath,
                          newPath);
  }
}

}  // namespace player::organiser
