// The one look of a selection in the program's own lists and text boxes:
// the dark dialog style's accent under black text. That reads at better than
// 10:1 and stands apart from every list ground and row colour, where the
// desktop's own selection (white on a mid blue) reads at under 4:1.
#pragma once

class QPalette;

namespace controls {

// Sets the selection colours of `palette`, focused window or not.
void SetSelectionColors(QPalette& palette);

}  // namespace controls
