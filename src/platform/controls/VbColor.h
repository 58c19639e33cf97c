// Colours are kept as the stored numbers, 0x00BBGGRR (red in the low byte),
// and turned into a QColor only when painted. A number with the high bit set
// names a system colour by its index in the low byte (0x80000007 is the menu
// text colour); those map to the classic standard scheme.
#pragma once
#include <QColor>
#include <cstdint>

namespace controls {

// The stored number of a colour, as RGB() made it.
constexpr long RGB(int red, int green, int blue) {
  return static_cast<long>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

inline constexpr long vbBlack = 0x000000;
inline constexpr long vbWhite = 0xFFFFFF;
inline constexpr long vbRed = 0x0000FF;
inline constexpr long vbGreen = 0x00FF00;
inline constexpr long vbBlue = 0xFF0000;
inline constexpr long vbYellow = 0x00FFFF;
inline constexpr long vbCyan = 0xFFFF00;
inline constexpr long vbMagenta = 0xFF00FF;

// The system colour with the given index (0x80000000 + index).
inline constexpr long SystemColor(int index) { return static_cast<long>(0x80000000L | index); }

// The colour a stored number stands for; an unknown system colour index is
// black. The alpha of the result is always opaque.
QColor ToQColor(long vbColor);

// The stored number of `color` (its alpha is dropped).
long FromQColor(const QColor& color);

}  // namespace controls
