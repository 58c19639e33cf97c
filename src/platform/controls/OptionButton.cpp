#include "platform/controls/OptionButton.h"

namespace controls {

void OptionButton::setValue(bool on) {
  if (on) return setChecked(true);
  // An exclusive group never lets its chosen button go: step out of it for
  // the moment.
  const bool exclusive = autoExclusive();
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(exclusive);
}

}  // namespace controls
