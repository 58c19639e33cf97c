/*
 * Works out the folders the program uses, each ending in a slash. The config and data folders come
 * from an XDG variable or a home-relative fallback, and are created on every call. The program
 * folder is the one setProgramFolder pinned, or else the application's folder, or else the working
 * folder.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

QString programFolder;

QString withSlash(QString path) {
  if (!path.endsWith('/')) path += '/';
  return path;
}

// $VAR/velmora/ or, when VAR is unset, ~/<fallback>/velmora/; made on first use.
QString xdgFolder(const char* var, const char* fallback) {
  QString base = qEnvironmentVariable(var);
  if (base.isEmpty()) base = QDir::homePath() + '/' + fallback;
  QString folder = withSlash(base) + "velmora/";
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

QString ProgramFolder() {
  if (!programFolder.isEmpty()) return programFolder;
  if (QCoreApplication::instance()) return withSlash(QCoreApplication::applicationDirPath());
  return withSlash(QDir::currentPath());
}

QString ConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }
QString DataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

void setProgramFolder(const QString& folder) {
  // An empty folder clears the pin, because ProgramFolder treats an empty value as unset.
  programFolder = folder.isEmpty() ? QString() : withSlash(folder);
}

}  // namespace platform
