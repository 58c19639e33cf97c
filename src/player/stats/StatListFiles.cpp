#include "player/stats/StatListFiles.h"

#include <QDir>
#include <QFileInfo>

#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListFileIO.h"
#include "lists/ListText.h"

namespace player::stats {
namespace {

QString PlaylistsFolder() { return modVariables::sBasePath + QStringLiteral("playlists/"); }

// The old form: values separated by commas or line ends, a quoted value
// taken without its quotes; `fields` values make a record.
std::vector<QStringList> ReadOld(const QString& text, int fields) {
  std::vector<QStringList> rows;
  QStringList record;
  qsizetype pos = 0;
  const qsizetype n = text.size();
  while (pos < n) {
    while (pos < n && (text[pos] == u' ' || ((text[pos] == u'\r' || text[pos] == u'\n') && record.isEmpty()))) ++pos;
    if (pos >= n) break;
    QString value;
    if (text[pos] == u'"') {
      const qsizetype close = text.indexOf(u'"', pos + 1);
      const qsizetype end = close < 0 ? n : close;
      value = text.mid(pos + 1, end - pos - 1);
      pos = close < 0 ? n : close + 1;
      while (pos < n && text[pos] != u',' && text[pos] != u'\r' && text[pos] != u'\n') ++pos;
    } else {
      const qsizetype start = pos;
      while (pos < n && text[pos] != u',' && text[pos] != u'\r' && text[pos] != u'\n') ++pos;
      value = text.mid(start, pos - start);
    }
    if (pos < n && text[pos] == u',') ++pos;
    else if (pos < n) {
      if (text[pos] == u'\r') ++pos;
      if (pos < n && text[pos] == u'\n') ++pos;
    }
    record.push_back(value);
    if (record.size() == fields) {
      rows.push_back(record);
      record.clear();
    }
  }
  return rows;
}

std::vector<QStringList> ReadV2(const QString& text, int fields) {
  std::vector<QStringList> rows;
  const QString lineEnd = text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
  for (const QString& line : text.split(lineEnd)) {
    if (line.size() <= 2) continue;
    QStringList values = line.split(QChar('\t'));
    for (QString& value : values) value = value.trimmed();
    while (values.size() < fields) values.push_back({});
    rows.push_back(values.mid(0, fields));
  }
  return rows;
}

}  // namespace

std::vector<QStringList> ReadStatRows(const QString& text, int fields, const QString& version) {
  std::vector<QStringList> rows = version == u"NULL" ? ReadOld(text, fields) : ReadV2(text, fields);
  for (QStringList& row : rows) {
    if (row.size() <= 2) continue;
    row[1].replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    row[2].replace(QLatin1String("CHR(34)"), QLatin1String("\""));
  }
  return rows;
}

lists::LoadResult LoadStatList(const QString& name, controls::ListView& list, int fields, lists::PathSet& members,
                               const QString& procedure) {
  const QString path = PlaylistsFolder() + name;
  if (!QFileInfo(path).isFile()) return lists::LoadResult::NoFile;
  frame::Trap t{QStringLiteral("frmPlayer"), procedure};
  std::vector<QStringList> rows;
  if (!t.step([&] {
        rows = ReadStatRows(frame::DecodeText(lists::ReadWholeFile(path)), fields, modVariables::sPlaylistVersion);
      }))
    return lists::LoadResult::Failed;
  list.ListItems.Clear();
  list.ListItems.Reserve(static_cast<int>(rows.size()));
  for (const QStringList& row : rows) {
    controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    for (int i = 0; i < fields; ++i) item.setSubItems(i + 1, row[i]);
    members.add(row[fields - 1]);
  }
  return lists::LoadResult::Loaded;
}

bool SaveStatList(const QString& name, controls::ListView& list, int fields, const QString& procedure) {
  frame::Trap t{QStringLiteral("frmPlayer"), procedure};
  bool saved = false;
  t.step([&] {
    const QString folder = PlaylistsFolder();
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
      throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + folder);
    QString text;
    for (int r = 1; r <= list.ListItems.Count(); ++r) {
      const controls::ListItem item = list.ListItems(r);
      for (int i = 1; i <= fields; ++i) {
        if (i > 1) text += QChar('\t');
        text += lists::LineSafe(item.SubItems(i));
      }
      text += QStringLiteral("\r\n");
    }
    lists::ReplaceFile(folder + name, text.toUtf8());
    saved = true;
  });
  return saved;
}

}  // namespace player::stats
