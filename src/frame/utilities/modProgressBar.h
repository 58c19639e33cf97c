// A progress bar with an optional percentage, drawn into any picture box.
#pragma once

namespace controls {
class PictureBox;
}

namespace modProgressBar {

// Draws value between minimum and maximum into `box`, in its own scale.
// Text position: 0 left, 1 right, 2 centre. Unless `prepared`, the box is
// first set up for drawing. Values outside the range are not clamped.
void DrawProgressBar(controls::PictureBox& box, long minimum, long maximum, long value, bool showText,
                     long textColor, long barColor, long backColor, long textPosition, bool prepared);

}  // namespace modProgressBar
