/*
 * setPath replaces the listing only once the folder is found to exist, so a failed call keeps the
 * previous path and names.
 */
#include "lists/FileBox.h"

#include <QDir>

#include "platform/VbError.h"

namespace lists {

void FileBox::setPath(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists()) throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + folder);
  path_ = folder;
  names_ = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList WithExtension(const QStringList& names, const QString& extension) {
  QStringList matching;
  for (const QString& name : names)
    if (name.right(4).toLower() == extension) matching.push_back(name);
  return matching;
}

}  // namespace lists
