// Column widths as a form's design stores them are hundredths of a
// millimetre (2540 to the inch of 1440 twips), not twips: the designed
// widths of a list's columns fill the list's width in these units.
#pragma once

namespace controls {

constexpr double StoredWidthToTwips(double stored) { return stored * 1440.0 / 2540.0; }

}  // namespace controls
