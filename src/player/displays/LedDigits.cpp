/*
 * Turns times into LED digit pictures: LedTimeText makes the text, DrawTimeText picks its digit
 * characters, and ShowDigit maps each digit d to picture d + 1. The box helpers list the five
 * digit boxes of each display in text order, leaving out the colon box.
 */
#include "player/displays/LedDigits.h"

#include <cmath>

#include "frame/TimeFormat.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

QString LedTimeText(double seconds) {
  // NaN and infinity become 0 before the cap, since a comparison with NaN is false and would let
  // it through.
  double shown = std::isfinite(seconds) ? std::fabs(seconds) : 0.0;
  if (shown > kLargestShownSeconds) shown = kLargestShownSeconds;
  return frame::SecondsToTime(shown);
}

void ShowDigit(frmPlayer& frm, controls::PictureBox& box, QChar digit) {
  if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) return;
  // Set again on every tick; a box already showing the digit is not
  // repainted for it.
  const pictures::Picture picture = frm.imgTimerPics.ListImages(digit.unicode() - '0' + 1).Picture;
  if (box.Picture() != picture) box.setPicture(picture);
}

void DrawTimeText(frmPlayer& frm, const TimeBoxes& boxes, const QString& text) {
  // Positions in "mm:ss.t": 2 is the colon and 5 the point. A shorter text leaves the later boxes
  // untouched.
  static constexpr int kPositions[5] = {0, 1, 3, 4, 6};
  for (int i = 0; i < 5; ++i)
    if (kPositions[i] < text.size()) ShowDigit(frm, *boxes[i], text[kPositions[i]]);
}

namespace {
TimeBoxes Boxes(controls::ControlArray<controls::PictureBox>& array, std::array<int, 5> indices) {
  TimeBoxes boxes{};
  for (int i = 0; i < 5; ++i) boxes[i] = &array(indices[i]);
  return boxes;
}
}  // namespace

TimeBoxes DeckElapsed(frmPlayer& frm, int deck) {
  // Deck 1's boxes start at 0 and deck 2's at 12; any deck number but 1 gets deck 2's boxes. base
  // + 2 is skipped.
  const int base = deck == 1 ? 0 : 12;
  return Boxes(frm.picDigit, {base, base + 1, base + 3, base + 4, base + 5});
}

TimeBoxes DeckRemaining(frmPlayer& frm, int deck) {
  const int base = deck == 1 ? 6 : 18;
  return Boxes(frm.picDigit, {base, base + 1, base + 3, base + 4, base + 5});
}

TimeBoxes CueEditorStart(frmPlayer& frm) { return Boxes(frm.picCueStartDigit, {0, 1, 3, 4, 5}); }
// Listed from the left digit, though these boxes are numbered from the right; 76 and 69 are the
// editors' colon boxes.
TimeBoxes LoopEditorStart(frmPlayer& frm) { return Boxes(frm.picPLMenu(), {78, 77, 75, 74, 73}); }
TimeBoxes LoopEditorStop(frmPlayer& frm) { return Boxes(frm.picPLMenu(), {71, 70, 68, 67, 66}); }

}  // namespace player::displays
