// The registry the start-up records the install folder in. On this platform
// it is an INI file of our own, "registry.ini" in the config folder: one
// section per key, named by its root and path, any letter case:
//   [HKEY_LOCAL_MACHINE\Software\Velmora - QX]
//   InstallDir=/opt/velmora/
// one line per string value; the unnamed value is "@".
#pragma once
#include <QString>
#include <cstdint>

namespace modRegistry {

// The predefined root keys, by their classic handle numbers.
constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr std::uint32_t HKEY_USERS = 0x80000003u;

// The file that holds the registry.
QString RegistryFile();

// The value, or "" when the key or the value does not exist. Quiet.
QString ReadRegString(std::uint32_t rootKey, const QString& keyPath, const QString& valueName);

// Creates the key path as needed and sets the value; a NUL ends the stored
// text, as it ended a string value. Quiet: a registry file that cannot be
// written stays as it was.
void WriteRegString(std::uint32_t rootKey, const QString& keyPath, const QString& valueName, const QString& data);

}  // namespace modRegistry
