// The players' lock and unlock choices as the settings window offers them.
#pragma once
#include <QString>

namespace player::settings {

// The seconds of a lock choice ("30 Seconds") or the percent of an unlock
// choice ("90% Complete"), carried in its first two characters; 0 for
// "Never" or a choice without a number.
int LockSetting(const QString& value);

}  // namespace player::settings
