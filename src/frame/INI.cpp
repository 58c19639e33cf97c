// Our own reader and writer of the private-profile format.
//
// A line "[name]" opens a section; a line "key=value" holds a value (blanks
// around the key and the value are not part of them, nor is one pair of
// double quotes around the whole value); other lines are kept as they are and
// otherwise ignored. Names are compared without regard to letter case; the
// first matching section and key count.
//
// Files are shared between the programs, so nothing is cached: every call
// reads the file as it is now. A rewrite holds the lock of "<file>.lock"
// (see IniLock) from its read to its rename, so two programs writing one file
// never lose each other's keys, and goes through a temporary file renamed
// over the old one, so a reader sees the old file or the new one, never half
// of one. A rewrite that cannot have the lock, cannot read the file it would
// rewrite, or cannot write the new one leaves the file as it was and logs why.
#include "frame/INI.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "frame/ErrorReporter.h"
#include "frame/IniLock.h"
#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "platform/VbError.h"

namespace modINIMod {
namespace {

// The longest value a read returns (the original buffer of 2048 characters
// held 2047 and the terminator).
constexpr qsizetype kMaxValue = 2047;
// How long a writer waits for another program's rewrite to finish. Rewrites
// take milliseconds: a lock held this long belongs to a program that hangs.
constexpr int kLockWaitMs = 5000;

// The largest file read: 1 MB. The programs' INI files hold a few dozen
// keys, a few kilobytes; a file of a megabyte is none of theirs, and every
// call reads the file whole, so a huge one would stall the player at each
// setting it reads.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

struct IniFile {
  QStringList lines;
  QString lineEnd = QStringLiteral("\r\n");
  // False when the file exists but could not be read: its lines are unknown.
  bool read = true;
  QString whyNot;  // then: why
};

// The bytes of the file at `path`, nothing for no file, or no bytes and the
// reason in `whyNot`. Only a regular file is read: a FIFO would block the
// program (its open as well, so the open does not wait) and a device may
// never end.
std::optional<QByteArray> readRegularFile(const QString& path, QString& whyNot) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // No file at all is an empty one; a link to nowhere is not.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return QByteArray();
    whyNot = QStringLiteral("it cannot be read");
    return std::nullopt;
  }
  const QString tooLarge = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileBytes);
  struct stat info {};
  QByteArray bytes;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    whyNot = QStringLiteral("it is not a regular file");
  } else if (info.st_size > kMaxFileBytes) {
    whyNot = tooLarge;
  } else {
    // To its end, but never past the cap, should the file grow meanwhile.
    bytes.resize(kMaxFileBytes + 1);
    qsizetype got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) whyNot = QStringLiteral("it cannot be read");
      if (n <= 0) break;
      got += n;
    }
    bytes.truncate(got);
    if (got > kMaxFileBytes) whyNot = tooLarge;
  }
  ::close(fd);
  if (!whyNot.isEmpty()) return std::nullopt;
  return bytes;
}

// The lines of `text`, without their ends. CR LF, CR alone and LF alone
// each end a line, as in the list files: a file edited on another system
// keeps its sections and keys apart. The nothing after a final line end is
// no line.
QStringList splitLines(QStringView text) {
  QStringList result;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    result << text.sliced(start, i - start).toString();
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) result << text.sliced(start).toString();
  return result;
}

IniFile load(const QString& path) {
  IniFile ini;
  const std::optional<QByteArray> bytes = readRegularFile(path, ini.whyNot);
  if (!bytes) {
    ini.read = false;
    modErrorHandling::LogEvent(QStringLiteral("INI file not read (") + ini.whyNot + QStringLiteral("): ") + path);
    return ini;
  }
  const QString text = frame::DecodeText(*bytes);
  if (!text.contains(QStringLiteral("\r\n")) && text.contains(QChar('\n'))) ini.lineEnd = QStringLiteral("\n");
  ini.lines = splitLines(text);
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

bool notWritten(const QString& path, const QString& why) {
  modErrorHandling::LogEvent(QStringLiteral("INI file not written (") + why + QStringLiteral("): ") + path);
  return false;
}

// Rewrites `path` through `change` under the file's lock; true when the new
// file is in place, or when `change` found nothing to change. A missing
// folder writes nothing and says nothing (settings of a profile not made
// yet); every other failure keeps the file as it was and is logged.
template <class Change>
bool rewrite(const QString& path, Change change) {
  const QFileInfo info(path);
  if (!info.dir().exists()) return false;
  frame::IniLock lock;
  QString why;
  if (!lock.acquire(path + QStringLiteral(".lock"), kLockWaitMs, &why)) return notWritten(path, why);
  IniFile ini = load(path);
  // Rewriting a file whose lines are unknown would replace them all with
  // the one changed line.
  if (!ini.read) return notWritten(path, ini.whyNot);
  if (!change(ini.lines)) return true;
  QString text;
  for (const QString& line : ini.lines) text += line + ini.lineEnd;
  try {
    frame::ReplaceFile(path, text.toUtf8());
  } catch (const platform::VbError& error) {
    return notWritten(path, error.Description);
  }
  return true;
}

// A value written in double quotes ("  spaced  ") is the text between them.
QString unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(QChar('"')) && value.endsWith(QChar('"')))
    return value.mid(1, value.size() - 2);
  return value;
}

// A default comes back without its trailing blanks, as the platform's reader
// gave it.
QString withoutTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == QChar(' ') || text[end - 1] == QChar('\t'))) --end;
  return text.left(end);
}

// The value of `key` in `section` of `lines`, as ReadINI answers.
QString valueIn(const QStringList& lines, const QString& section, const QString& key, const QString& defaultValue) {
  const QString fallback = withoutTrailingBlanks(defaultValue).left(kMaxValue);
  const qsizetype heading = findSection(lines, section);
  if (heading < 0) return fallback;
  const qsizetype at = findKey(lines, heading, key);
  if (at < 0) return fallback;
  const QString& line = lines[at];
  return unquoted(line.mid(line.indexOf(QChar('=')) + 1).trimmed()).left(kMaxValue);
}

// Sets `key` of `section` in `lines` to `value`, adding what is missing.
void setValueIn(QStringList& lines, const QString& section, const QString& key, const QString& value) {
  const QString sectionText = oneLine(section);
  const QString keyLine = oneLine(key) + QChar('=') + oneLine(value);
  const qsizetype heading = findSection(lines, sectionText);
  if (heading < 0) {
    lines << QChar('[') + sectionText + QChar(']') << keyLine;
    return;
  }
  const qsizetype at = findKey(lines, heading, oneLine(key));
  if (at >= 0) {
    lines[at] = keyLine;
    return;
  }
  // After the section's last key, before any blank lines that end it.
  qsizetype end = sectionEnd(lines, heading);
  while (end > heading + 1 && lines[end - 1].trimmed().isEmpty()) --end;
  lines.insert(end, keyLine);
}

}  // namespace

QString ReadINI(const QString& section, const QString& key, const QString& defaultValue, const QString& file) {
  return valueIn(load(file).lines, section, key, defaultValue);
}

bool WriteINI(const QString& section, const QString& key, const QString& value, const QString& file) {
  return rewrite(file, [&](QStringList& lines) {
    setValueIn(lines, section, key, value);
    return true;
  });
}

bool UpdateINI(const QString& section, const QString& key, const QString& defaultValue, const QString& file,
               const std::function<std::optional<QString>(const QString& value)>& change) {
  return rewrite(file, [&](QStringList& lines) {
    const std::optional<QString> value = change(valueIn(lines, section, key, defaultValue));
    if (value) setValueIn(lines, section, key, *value);
    return value.has_value();
  });
}

bool DeleteINISection(const QString& section, const QString& file) {
  return rewrite(file, [&](QStringList& lines) {
    bool removed = false;
    for (qsizetype heading; (heading = findSection(lines, section)) >= 0; removed = true)
      lines.remove(heading, sectionEnd(lines, heading) - heading);
    return removed;
  });
}

}  // namespace modINIMod
