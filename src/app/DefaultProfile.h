// Loading a location profile without the location-profile window: the
// profile "Default" under the data folder. The window itself, with its
// profile list, replaces this when it exists.
#pragma once

namespace app {

// Sets the profile variables as loading a profile does, and reads the
// profile's error method.
void LoadDefaultProfile();

}  // namespace app
