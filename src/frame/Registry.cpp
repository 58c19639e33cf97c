#include "frame/Registry.h"

#include <QDir>

#include "frame/INI.h"
#include "platform/Folders.h"

namespace modRegistry {
namespace {

QString rootName(std::uint32_t rootKey) {
  switch (rootKey) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    default: return QStringLiteral("HKEY_%1").arg(rootKey, 8, 16, QChar('0'));
  }
}

QString section(std::uint32_t rootKey, const QString& keyPath) { return rootName(rootKey) + QChar('\\') + keyPath; }

QString valueKey(const QString& valueName) { return valueName.isEmpty() ? QStringLiteral("@") : valueName; }

}  // namespace

QString RegistryFile() { return platform::ConfigFolder() + QStringLiteral("registry.ini"); }

QString ReadRegString(std::uint32_t rootKey, const QString& keyPath, const QString& valueName) {
  return modINIMod::ReadINI(section(rootKey, keyPath), valueKey(valueName), QString(), RegistryFile());
}

// The values live in an INI file, like every setting of the program: a
// line break in a value would split its line in two, and the reader trims
// blanks and outer quotes and reads up to 2047 characters, so such values
// do not come back whole. The values the programs keep here (paths, names,
// version texts) hold none of these.
void WriteRegString(std::uint32_t rootKey, const QString& keyPath, const QString& valueName, const QString& data) {
  QDir().mkpath(platform::ConfigFolder());
  const qsizetype nul = data.indexOf(QChar(u'\0'));
  modINIMod::WriteINI(section(rootKey, keyPath), valueKey(valueName), nul < 0 ? data : data.left(nul),
                      RegistryFile());
}

}  // namespace modRegistry
