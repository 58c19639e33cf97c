#include "platform/controls/VbColor.h"

#include <array>

namespace controls {
namespace {

// The classic standard scheme, by system colour index, as 0xRRGGBB.
constexpr std::array<unsigned, 25> kSystemColors = {
    0xC8C8C8,  // 0 scroll bars
    0x000000,  // 1 desktop
    0x000080,  // 2 active title bar
    0x808080,  // 3 inactive title bar
    0xC0C0C0,  // 4 menu bar
    0xFFFFFF,  // 5 window background
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 active title bar text
    0xC0C0C0,  // 10 active border
    0xC0C0C0,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x000080,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC0C0C0,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC0C0C0,  // 19 inactive title bar text
    0xFFFFFF,  // 20 button highlight
    0x000000,  // 21 3D dark shadow
    0xDFDFDF,  // 22 3D light
    0x000000,  // 23 tool tip text
    0xFFFFE1,  // 24 tool tip background
};

}  // namespace

QColor ToQColor(long vbColor) {
  const auto bits = static_cast<std::uint32_t>(vbColor);
  if (bits & 0x80000000u) {
    const unsigned index = bits & 0xFFu;
    if (index >= kSystemColors.size()) return QColor(0, 0, 0);
    return QColor::fromRgb(kSystemColors[index]);
  }
  return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

long FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace controls
