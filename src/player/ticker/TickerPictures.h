// The ticker's four looks, pictures 13 to 16 of imgTimerPics (452 x 99).
#pragma once

namespace player::ticker {

void RegisterTickerPictures();

}  // namespace player::ticker
