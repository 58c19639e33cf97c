/*
 * Reads and writes key STATUS of section WATCHFLDR in the refresh status file; ChangeWatchStatus
 * hands the caller's change to UpdateINI and keeps the value it saw.
 */
#include "scanner/WatchStatus.h"

#include "frame/INI.h"
#include "frame/SettingsFiles.h"

namespace scanner {
namespace {

const QString kSection = QStringLiteral("WATCHFLDR");
const QString kKey = QStringLiteral("STATUS");

}  // namespace

QString ReadWatchStatus(const QString& defaultValue) {
  return modINIMod::ReadINI(kSection, kKey, defaultValue, frame::RefreshStatusFile());
}

void WriteWatchStatus(const QString& value) {
  modINIMod::WriteINI(kSection, kKey, value, frame::RefreshStatusFile());
}

QString ChangeWatchStatus(const QString& defaultValue,
                          const std::function<std::optional<QString>(const QString& status)>& change) {
  // Starts at the default, so a status the callback never receives comes back as `defaultValue`.
  QString read = defaultValue;
  modINIMod::UpdateINI(kSection, kKey, defaultValue, frame::RefreshStatusFile(), [&](const QString& status) {
    read = status;
    return change(status);
  });
  return read;
}

}  // namespace scanner
