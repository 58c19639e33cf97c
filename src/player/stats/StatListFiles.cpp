#include "player/stats/StatListFiles.h"

#include "frame/ErrorReporter.h"
#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListCell.h"
#include "lists/ListFileIO.h"
#include "lists/ListLines.h"
#include "lists/ListText.h"
#include "lists/PlaylistFile.h"

namespace player::stats {
namespace {

QString PlaylistsFolder() { return modVariables::sBasePath + QStringLiteral("playlists/"); }

// Rows a script appended with LF or CR alone stay rows of their own.
std::vector<QStringList> ReadV2(const QString& text, int fields, bool& cut) {
  std::vector<QStringList> rows;
  lists::ForEachLine(text, [&](QStringView line) {
    if (line.size() <= 2) return;
    QStringList values;
    for (QStringView value : line.tokenize(u'\t')) {
      if (values.size() == fields) break;
      values.push_back(lists::CellText(value.trimmed(), cut));
    }
    while (values.size() < fields) values.push_back({});
    rows.push_back(std::move(values));
  });
  return rows;
}

}  // namespace

StatRows ReadStatFile(const QString& text, int fields, const QString& version) {
  StatRows read;
  if (version == u"NULL") {
    lists::OldRecords old = lists::ReadOldRecords(text, fields);
    read.rows = std::move(old.records);
    read.recordCutShort = old.recordCutShort;
    read.cellsCut = old.cellsCut;
  } else {
    read.rows = ReadV2(text, fields, read.cellsCut);
  }
  for (QStringList& row : read.rows) {
    if (row.size() <= 2) continue;
    row[1].replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    row[2].replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    // A quote would end an old-form value early, so a path holding one is
    // stored with CHR(34) as well (the converter writes it so).
    if (version == u"NULL") row.last().replace(QLatin1String("CHR(34)"), QLatin1String("\""));
  }
  return read;
}

std::vector<QStringList> ReadStatRows(const QString& text, int fields, const QString& version) {
  return ReadStatFile(text, fields, version).rows;
}

lists::LoadResult LoadStatList(const QString& name, controls::ListView& list, int fields, lists::PathSet* members,
                               const QString& procedure) {
  const QString path = PlaylistsFolder() + name;
  if (lists::NothingAt(path)) return lists::LoadResult::NoFile;
  frame::Trap t{QStringLiteral("frmPlayer"), procedure};
  StatRows read;
  // An unread file is a failed load even when its error was ignored: the
  // list must not be saved over a file it never held.
  bool wasRead = false;
  t.step([&] {
    read = ReadStatFile(frame::DecodeText(lists::ReadWholeFile(path)), fields, modVariables::sPlaylistVersion);
    wasRead = true;
  });
  if (!wasRead) return lists::LoadResult::Failed;
  if (read.cellsCut) modErrorHandling::LogEvent(lists::CellsCutEvent(path));
  list.ListItems.Clear();
  list.ListItems.Reserve(static_cast<int>(read.rows.size()));
  std::vector<QStringView> cells(fields);
  for (const QStringList& row : read.rows) {
    controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    for (int i = 0; i < fields; ++i) cells[i] = row[i];
    item.setSubItemTexts(1, cells);
    if (members) members->add(row[fields - 1]);
  }
  // The rows before a cut-short record stay, and the load counts as failed,
  // so that the file is never written over with fewer rows than it holds.
  if (read.recordCutShort) {
    t.step([] { throw platform::VbError(platform::vbErrInputPastEnd, QStringLiteral("Input past end of file")); });
    return lists::LoadResult::Failed;
  }
  return lists::LoadResult::Loaded;
}

bool SaveStatList(const QString& name, controls::ListView& list, int fields, const QString& procedure) {
  frame::Trap t{QStringLiteral("frmPlayer"), procedure};
  bool saved = false;
  t.step([&] {
    const QString folder = PlaylistsFolder();
    lists::MakeFolder(folder);
    QString text;
    for (int r = 1; r <= list.ListItems.Count(); ++r) {
      const controls::ListItem item = list.ListItems(r);
      for (int i = 1; i <= fields; ++i) {
        if (i > 1) text += QChar('\t');
        text += lists::LineSafe(item.SubItems(i));
      }
      text += QStringLiteral("\r\n");
    }
    frame::ReplaceFile(folder + name, text.toUtf8());
    saved = true;
  });
  return saved;
}

}  // namespace player::stats
