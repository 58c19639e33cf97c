// The ticker's four looks, pictures 13 to 16 of imgTimerPics (452 x 99), and
// the question box's card (273 x 124).
#pragma once

namespace player::ticker {

inline constexpr const char* kQuestionBox = "frmPlayer.questionBox";

void RegisterTickerPictures();

}  // namespace player::ticker
