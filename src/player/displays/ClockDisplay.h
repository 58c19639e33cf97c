// The clock under the lists: the weekday, then the time of day with seconds
// in LED digits, and AM or PM when the desktop shows time in twelve-hour
// form. Built from the time's hours, minutes and seconds, never from a
// formatted text.
#pragma once

namespace player::displays {

// Whether the clock shows twelve-hour time, as the desktop's locale writes
// the time of day.
bool TwelveHourClock();

}  // namespace player::displays
