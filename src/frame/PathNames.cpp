#include "frame/PathNames.h"

#include <QDir>

#include "frame/Trap.h"

namespace {

QString removeEach(QString text, QStringView characters) {
  for (const QChar c : characters) text.remove(c);
  return text;
}

}  // namespace

namespace frame {

QString UpOneDir(const QString& path) {
  QString result;
  Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpOneDir")};
  t.step([&] {
    const qsizetype slash = path.lastIndexOf(QChar('/'));
    if (slash < 0) throw platform::VbError(platform::vbErrInvalidCall, QStringLiteral("Invalid procedure call or argument"));
    result = path.left(slash);
    if (result.isEmpty()) result = QStringLiteral("/");
  });
  return result;
}

bool IsSameOrInside(const QString& path, const QString& folder) {
  // Without its closing "/" the root "/" is "", as is an empty text, and
  // every absolute path goes on from "" with a "/".
  auto plain = [](const QString& text) {
    QString cleaned = QDir::cleanPath(text).toCaseFolded();
    if (cleaned.endsWith(u'/')) cleaned.chop(1);
    return cleaned;
  };
  const QString inner = plain(path), outer = plain(folder);
  return inner == outer || inner.startsWith(outer + u'/');
}

bool IsPlainFolderName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name)
    if (c == QChar('/') || c == QChar('\\') || c.unicode() < 32 || c.unicode() == 127) return false;
  return true;
}

QString ValidateForFilename(QString& text) {
  text = removeEach(text, u"';:\",<>?/[]{}\\|+=)(*&^%$#@!~`");
  return text;
}

bool Validate_Drive(const QString& drive) { return !drive.isEmpty() && QDir::setCurrent(drive); }

}  // namespace frame

namespace modAutoSizeListView {

QString CleanFileName(QString& name) {
  QString clean = removeEach(name, u"\\/:*?\"<>|");
  // Control characters go too: a tab or line break in a song's file name
  // would split its row in every tab-separated list file. A name of dots
  // alone would name the folder itself or its parent, not a new one.
  clean.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  qsizetype first = 0, last = clean.size();
  while (first < last && clean[first] == QChar(' ')) ++first;
  while (last > first && clean[last - 1] == QChar(' ')) --last;
  clean = clean.mid(first, last - first);
  if (!clean.isEmpty() && clean.count(QChar('.')) == clean.size()) clean.clear();
  name = clean;
  return name;
}

}  // namespace modAutoSizeListView
