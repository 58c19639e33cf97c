// Tables whose look the displays fix rather than leave to the areas.
#pragma once

namespace pictures {

// Pictures 1-12 of `imgTimerPics`: picture d + 1 is the LED digit d
// (16 by 21 pixels), 11 the colon (9 by 21), 12 a blank digit. The areas
// that use the rest of the list add its other rows.
void AddTimerDigits();

}  // namespace pictures
