// The seek of the cue and loop strips: the strip's width stands for a
// song's whole seconds, its left edge the start and its right edge the end.
#pragma once
#include <QtGlobal>

namespace controls {
class PictureBox;
}

namespace player::songinfo {

// The second under X (twips) on `strip` for a song of `seconds` whole
// seconds: the nearest whole second, halves up; 0 at or left of the left
// edge, `seconds` at or right of the right edge.
int StripSecond(const controls::PictureBox& strip, float X, int seconds);
// Seeks `stream` of output `output` (1, 2, 3) to that second; nothing for a
// song of 0 seconds.
void SeekOnStrip(const controls::PictureBox& strip, float X, int seconds, int output, qint32 stream);
// A stream's length in whole seconds, halves up.
int StreamSeconds(int output, qint32 stream);

}  // namespace player::songinfo
