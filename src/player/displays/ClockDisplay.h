// The clock under the lists: the weekday, then the time of day with seconds
// in LED digits, and AM or PM when the desktop shows time in twelve-hour
// form. Built from the time's hours, minutes and seconds, never from a
// formatted text.
#pragma once
#include <optional>

namespace player::displays {

// Whether the clock shows twelve-hour time: the default locale's time
// format decides unless a test sets it (nullopt: back to the locale).
bool TwelveHourClock();
void setTwelveHourClock(std::optional<bool> twelve);

}  // namespace player::displays
