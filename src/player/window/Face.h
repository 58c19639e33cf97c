// The look shared by the window's controls: one dark face, light ink, the
// accent of the pictures. Colours are the stored 0x00BBGGRR numbers.
#pragma once
#include "platform/controls/VbColor.h"

namespace player::face {

inline constexpr long kBack = controls::RGB(0x1b, 0x1d, 0x21);     // the window's face
inline constexpr long kPanel = controls::RGB(0x25, 0x27, 0x2b);    // panels and tracks
inline constexpr long kWell = controls::RGB(0x0e, 0x0f, 0x11);     // displays and lists
inline constexpr long kInk = controls::RGB(0xe8, 0xea, 0xed);      // text
inline constexpr long kDimInk = controls::RGB(0x9a, 0xa0, 0xa8);   // secondary text
inline constexpr long kAccent = controls::RGB(0x2e, 0xc4, 0xff);   // the ticker's text

// The window's design size (its face), in twips.
inline constexpr double kFaceWidth = 15240;
inline constexpr double kFaceHeight = 11115;

}  // namespace player::face
