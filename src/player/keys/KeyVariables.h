// Program-wide state that the keyboard commands keep.
#pragma once

namespace modVariables {

// The crossfader position the keypad's 4, 5 and 6 step, kept within the
// crossfader's range of -255 to 255 so that a step back always moves it.
extern int iCrossfade;

}  // namespace modVariables
