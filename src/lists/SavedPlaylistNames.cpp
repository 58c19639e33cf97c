#include "lists/SavedPlaylistNames.h"

#include <QDir>

#include "frame/modVariables.h"

namespace lists {
namespace {

// The existing file of that name, in any letter case, or "".
QString ExistingFile(const QString& folder, const QString& fileName) {
  const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  for (const QString& existing : names)
    if (existing.compare(fileName, Qt::CaseInsensitive) == 0) return existing;
  return {};
}

}  // namespace

bool IsPlainPlaylistName(const QString& name) {
  // A leading "." makes a hidden file that no listing shows (and covers
  // "." and ".."); dots inside a name ("Best..Of") are plain text.
  if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\')) return false;
  for (const QChar c : name)
    if (c.category() == QChar::Other_Control) return false;
  return true;
}

QString SavedFolder() { return modVariables::sBasePath + QStringLiteral("playlists/saved/"); }

QString SavedPlaylistFile(const QString& folder, const QString& name) {
  const QString fileName = name + QStringLiteral(".spl");
  const QString existing = ExistingFile(folder, fileName);
  return existing.isEmpty() ? fileName : existing;
}

bool SavedPlaylistExists(const QString& folder, const QString& name) {
  return !ExistingFile(folder, name + QStringLiteral(".spl")).isEmpty();
}

}  // namespace lists
