/*
 * Writes the selection ground and ink into the Active and Inactive groups alike, so a selection
 * looks the same in an unfocused window; Disabled is left as it was.
 */
#include "platform/controls/SelectionColors.h"

#include <QPalette>

#include "platform/DialogInk.h"
#include "platform/controls/VbColor.h"

namespace controls {

void SetSelectionColors(QPalette& palette) {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, ToQColor(platform::kSelectionGround));
    palette.setColor(group, QPalette::HighlightedText, ToQColor(platform::kSelectionInk));
  }
}

}  // namespace controls
