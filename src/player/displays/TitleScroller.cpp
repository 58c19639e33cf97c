/*
 * Moves a deck's two title copies 10 to the left on each call, and wraps a copy behind the other
 * once it has fully left the strip.
 */
#include "player/displays/TitleScroller.h"

#include "player/window/frmPlayer.h"

namespace player::displays {

void ScrollDeckTitle(frmPlayer& frm, int deck) {
  auto& boxes = deck == 1 ? frm.picP1TitleScroll : frm.picP2TitleScroll;
  // Deck 1 uses boxes and labels 0 and 1; any other deck uses 2 and 3.
  const int first = deck == 1 ? 0 : 2, second = first + 1;
  controls::PictureBox& f = boxes(first);
  controls::PictureBox& s = boxes(second);
  controls::Label& labelF = frm.lblPlayerTitle(first);
  controls::Label& labelS = frm.lblPlayerTitle(second);
  if (labelF.Caption() == kDragSongHere) return;
  // The wrap comes before the move, so a copy placed at 2650 (other width 2000) already shows at
  // 2640.
  if (f.Left() <= -f.Width()) f.setLeft(s.Width() + 650);
  if (s.Left() <= -s.Width()) s.setLeft(f.Width() + 650);
  if (f.Left() > -f.Width()) f.setLeft(f.Left() - 10);
  if (s.Left() > -s.Width()) s.setLeft(s.Left() - 10);
  if (s.Top() != f.Top()) s.setTop(f.Top());
  if (labelS.Top() != labelF.Top()) labelS.setTop(labelF.Top());
}

}  // namespace player::displays
