// Our own reader and writer of the private-profile format.
//
// A line "[name]" opens a section; a line "key=value" holds a value (blanks
// around the key and the value are not part of them); other lines are kept
// as they are and otherwise ignored. Names are compared without regard to
// letter case; the first matching section and key count.
//
// Files are shared between the programs, so nothing is cached: every call
// reads the file as it is now. A rewrite holds "<file>.lock" (a QLockFile)
// from its read to its rename, so two programs writing one file never lose
// each other's keys, and goes through a temporary file renamed over the old
// one, so a reader sees the old file or the new one, never half of one.
#include "frame/INI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>
#include <optional>

#include "frame/TextDecoding.h"

namespace modINIMod {
namespace {

// The longest value a read returns (the original buffer of 2048 characters
// held 2047 and the terminator).
constexpr qsizetype kMaxValue = 2047;
// How long a writer waits for another program's rewrite to finish.
constexpr int kLockWaitMs = 5000;

struct IniFile {
  QStringList lines;
  QString lineEnd = QStringLiteral("\r\n");
};

IniFile load(const QString& path) {
  IniFile ini;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return ini;
  const QString text = frame::DecodeText(f.readAll());
  if (text.isEmpty()) return ini;
  if (!text.contains(QStringLiteral("\r\n")) && text.contains(QChar('\n'))) ini.lineEnd = QStringLiteral("\n");
  ini.lines = text.split(QChar('\n'));
  if (ini.lines.last().isEmpty()) ini.lines.removeLast();  // the final line end
  for (QString& line : ini.lines)
    if (line.endsWith(QChar('\r'))) line.chop(1);
  return ini;
}

// The name of a section heading line, or nothing when the line is none.
std::optional<QString> sectionName(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith(QChar('['))) return std::nullopt;
  const qsizetype close = t.indexOf(QChar(']'));
  return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The heading line of the first section named `section`, or -1.
qsizetype findSection(const QStringList& lines, const QString& section) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto name = sectionName(lines[i]);
    if (name && sameName(*name, section)) return i;
  }
  return -1;
}

// The line after the last line of the section whose heading is `heading`.
qsizetype sectionEnd(const QStringList& lines, qsizetype heading) {
  qsizetype i = heading + 1;
  while (i < lines.size() && !sectionName(lines[i])) ++i;
  return i;
}

// The line of `key` in the section whose heading is `heading`, or -1.
qsizetype findKey(const QStringList& lines, qsizetype heading, const QString& key) {
  const qsizetype end = sectionEnd(lines, heading);
  for (qsizetype i = heading + 1; i < end; ++i) {
    const qsizetype eq = lines[i].indexOf(QChar('='));
    if (eq >= 0 && sameName(lines[i].left(eq).trimmed(), key)) return i;
  }
  return -1;
}

// A name or value as written: CR and LF become spaces, so that no value can
// start a line of its own (a key or a section).
QString oneLine(QString text) {
  text.replace(QChar('\r'), QChar(' '));
  text.replace(QChar('\n'), QChar(' '));
  return text;
}

// Rewrites `path` through `change` under the file's lock. A file whose folder
// does not exist, or that cannot be written, stays as it was. A lock still
// held by another program after the wait (a stale one is taken over by
// QLockFile) does not stop the write: losing this write for sure would be
// worse than risking the other's.
template <class Change>
void rewrite(const QString& path, Change change) {
  const QFileInfo info(path);
  if (!info.dir().exists()) return;
  QLockFile lock(path + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWaitMs) && lock.error() != QLockFile::LockFailedError) return;
  IniFile ini = load(path);
  if (!change(ini.lines)) return;
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return;
  QString text;
  for (const QString& line : ini.lines) text += line + ini.lineEnd;
  out.write(text.toUtf8());
  out.commit();
}

}  // namespace

QString ReadINI(const QString& section, const QString& key, const QString& defaultValue, const QString& file) {
  const IniFile ini = load(file);
  const qsizetype heading = findSection(ini.lines, section);
  if (heading < 0) return defaultValue.left(kMaxValue);
  const qsizetype at = findKey(ini.lines, heading, key);
  if (at < 0) return defaultValue.left(kMaxValue);
  const QString& line = ini.lines[at];
  return line.mid(line.indexOf(QChar('=')) + 1).trimmed().left(kMaxValue);
}

void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file) {
  const QString sectionText = oneLine(section);
  const QString keyLine = oneLine(key) + QChar('=') + oneLine(value);
  rewrite(file, [&](QStringList& lines) {
    const qsizetype heading = findSection(lines, sectionText);
    if (heading < 0) {
      lines << QChar('[') + sectionText + QChar(']') << keyLine;
      return true;
    }
    const qsizetype at = findKey(lines, heading, oneLine(key));
    if (at >= 0) {
      lines[at] = keyLine;
      return true;
    }
    // After the section's last key, before any blank lines that end it.
    qsizetype end = sectionEnd(lines, heading);
    while (end > heading + 1 && lines[end - 1].trimmed().isEmpty()) --end;
    lines.insert(end, keyLine);
    return true;
  });
}

void DeleteINISection(const QString& section, const QString& file) {
  rewrite(file, [&](QStringList& lines) {
    bool removed = false;
    for (qsizetype heading; (heading = findSection(lines, section)) >= 0; removed = true)
      lines.remove(heading, sectionEnd(lines, heading) - heading);
    return removed;
  });
}

}  // namespace modINIMod
