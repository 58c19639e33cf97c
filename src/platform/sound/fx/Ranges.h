// Clamping of the effect parameters the player passes: whatever arrives,
// out of range or NaN, the effect gets a value it can run with.
#pragma once
#include <algorithm>
#include <cmath>

namespace sound::fx {

// `value` within lo..hi; NaN becomes `neutral` (the value that leaves the
// effect as the player sets it when the effect is off).
inline float ClampParameter(float value, float lo, float hi, float neutral) {
  if (std::isnan(value)) return neutral;
  return std::clamp(value, lo, hi);
}

inline int ClampParameter(int value, int lo, int hi) { return std::clamp(value, lo, hi); }

// Samples below this are flushed to zero where a feedback loop decays, so a
// dying echo never turns into denormals that slow the processor down.
inline float FlushTiny(float v) { return std::fabs(v) < 1e-20f ? 0.0f : v; }

}  // namespace sound::fx
