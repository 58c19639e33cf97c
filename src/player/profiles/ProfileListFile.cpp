#include "player/profiles/ProfileListFile.h"

#include <QFile>

#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "platform/VbError.h"

namespace profiles {

namespace {

// The next value of one record's line from `at`: a quoted value runs to
// its closing quote, an unquoted one to the next comma. `at` is left after
// the comma that ended the value.
QString NextValue(QStringView line, qsizetype& at) {
  while (at < line.size() && line[at] == ' ') ++at;
  QString value;
  if (at < line.size() && line[at] == '"') {
    const qsizetype close = line.indexOf('"', at + 1);
    const qsizetype end = close < 0 ? line.size() : close;
    value = line.mid(at + 1, end - at - 1).toString();
    at = end + 1;
  }
  while (at < line.size() && line[at] != ',') value += line[at++];
  if (at < line.size()) ++at;
  return value;
}

QString Quoted(QString value) {
  // A value never holds a quote or a line end: it would end its field early
  // or split its record.
  value.replace('"', ' ').replace('\r', ' ').replace('\n', ' ').replace('\t', ' ');
  return '"' + value + '"';
}

}  // namespace

QString ProfileListFile(const QString& root) { return root + QStringLiteral("profiles.vlm"); }

std::vector<ProfileRecord> ReadProfileList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw platform::VbError(53, QStringLiteral("File not found: ") + path);
  const QString text = frame::DecodeText(file.readAll());
  std::vector<ProfileRecord> records;
  // One record a line: a record cut short keeps its missing values empty
  // rather than taking them from the next line.
  for (QStringView line : QStringView(text).split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    qsizetype at = 0;
    ProfileRecord record;
    record.Name = NextValue(line, at);
    record.LastUsed = NextValue(line, at);
    record.Created = NextValue(line, at);
    records.push_back(record);
  }
  return records;
}

void WriteProfileList(const QString& path, const std::vector<ProfileRecord>& records) {
  QString text;
  for (const ProfileRecord& r : records)
    text += Quoted(r.Name) + ',' + Quoted(r.LastUsed) + ',' + Quoted(r.Created) + QStringLiteral("\r\n");
  frame::ReplaceFile(path, text.toUtf8());
}

}  // namespace profiles
