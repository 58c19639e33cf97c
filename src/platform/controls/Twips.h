// Positions and sizes on the windows are twips: 1/1440 inch, 15 to a pixel
// on the screens the player was laid out for. Controls keep their twips as
// given (a scroller moves 10 twips a tick, less than a pixel) and round only
// when they place the widget.
#pragma once
#include <cmath>

namespace controls {

inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace controls
