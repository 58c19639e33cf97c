// The stand-by window's pictures: its background (400 x 200) and the logo
// its message area shows while no message does (picture 1 of imgImages,
// 372 x 68).
#pragma once

namespace player::standby {

inline constexpr const char* kStandbyFace = "frmStandby.picture";

void RegisterStandbyPictures();

}  // namespace player::standby
