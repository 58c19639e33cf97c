// LoadPlaylist: a list file into its list view. The file is read whole and
// parsed before the list is touched, so a file that cannot be read leaves
// the list as it was; rows read before an error in an old-form file stay.

#include "frame/ErrorReporter.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListCell.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"

namespace lists {
namespace {

// The form to read. A version other than "NULL" and "2.0" is never written
// by the programs; reading nothing would leave the lists empty for the
// power-down to save over the files, so such a value reads format 2.0.
QString FormToRead(const QString& path) {
  const QString& version = modVariables::sPlaylistVersion;
  if (version == u"NULL" || version == u"2.0") return version;
  modErrorHandling::LogEvent(QStringLiteral("Unknown list-file version \"%1\": reading %2 as format 2.0")
                                 .arg(version, path));
  return QStringLiteral("2.0");
}

}  // namespace

controls::ListItem Playlists::AppendListedRow(controls::ListView& lvwList, const StoredRow& row) {
  controls::ListItem item = AppendPlaylistRow(lvwList, row);
  if (CheckIfNewSong(row.Filename)) SetRowColor(item, kNewSongColor, 6);
  if (CheckForSongPlayed(row.Filename)) SetRowColor(item, kPlayedColor, 6);
  return item;
}

LoadResult Playlists::LoadPlaylist(const QString& sFilename, controls::ListView& lvwList) {
  const QString path = modVariables::sBasePath + QStringLiteral("playlists/") + sFilename;
  frame::Trap t{QStringLiteral("frmPlayer"),
                QStringLiteral("LoadPlaylist:") + lvwList.Name() + QStringLiteral(" Filename: ") + path};
  const QString form = FormToRead(path);
  if (NothingAt(path)) return LoadResult::NoFile;

  ReadRows read;
  bool wasRead = false;
  t.step([&] {
    const QString text = frame::DecodeText(ReadWholeFile(path));
    read = form == u"NULL" ? ReadPlaylistOld(text) : ReadPlaylistV2(text);
    wasRead = true;
  });
  if (!wasRead) return LoadResult::Failed;
  if (read.bareLineEnds)
    modErrorHandling::LogEvent(QStringLiteral("List file with bare LF or CR line ends, each read as a line end: ") + path);
  if (read.cellsCut) modErrorHandling::LogEvent(CellsCutEvent(path));

  const bool watchList = &lvwList == &frm_.lvwWatchFLDR();
  const bool watchCase = watchList && sFilename == u"watch.vlm";
  if (!t.step([&] { lvwList.ListItems.Clear(); })) return LoadResult::Failed;
  if (watchCase) frm_.sWatchFldrTotal.clear();
  // The old form fills the Watch Folder list out of sight.
  const bool hide = watchList && form == u"NULL" && lvwList.Visible();
  if (hide) lvwList.setVisible(false);

  lvwList.ListItems.Reserve(static_cast<int>(read.rows.size()));
  for (const StoredRow& row : read.rows) {
    const bool added = t.step([&] {
      AppendListedRow(lvwList, row);
      if (watchCase) frm_.sWatchFldrTotal.add(row.Filename);
    });
    if (!added && t.left()) break;
  }
  if (read.recordCutShort)
    t.step([] { throw platform::VbError(platform::vbErrInputPastEnd, QStringLiteral("Input past end of file")); });
  if (hide) lvwList.setVisible(true);
  return read.recordCutShort || t.left() ? LoadResult::Failed : LoadResult::Loaded;
}

}  // namespace lists
