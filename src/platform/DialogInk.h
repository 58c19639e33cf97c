// The text colour of the program's dark dialog style (ApplyDialogStyle in
// Dialogs.h) as a stored 0xBBGGRR colour, for the labels a window paints
// itself on that style's ground.
#pragma once

namespace platform {

inline constexpr long kDialogInk = 0xEDEAE8;

}  // namespace platform
