// The text and ground colours of the program's dark dialog style
// (ApplyDialogStyle in Dialogs.h) as stored 0xBBGGRR colours, for the labels
// and panels a window paints itself on that style.
#pragma once

namespace platform {

inline constexpr long kDialogInk = 0xEDEAE8;
inline constexpr long kDialogGround = 0x2B2725;
// A selected row or text: the style's accent under black.
inline constexpr long kSelectionGround = 0xFFC42E;
inline constexpr long kSelectionInk = 0x000000;

}  // namespace platform
