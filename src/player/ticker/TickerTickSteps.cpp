/*
 * Lays out and draws the stand-by window's copy of the ticker and its per-deck progress bars; each
 * function first checks that the stand-by window is loaded and does nothing otherwise.
 */
#include "player/ticker/TickerTickSteps.h"

#include "frame/utilities/modProgressBar.h"
#include "player/standby/frmStandby.h"

namespace player::ticker {

void LayoutStandbyTicker() {
  if (!standby::frmStandby::Loaded()) return;
  standby::frmStandby& sb = standby::frmStandby::Instance();
  sb.lblMessage->setLeft(0);
  sb.picMessage->setLeft(0);
  sb.lblMessage->setWidth(sb.picMessageHolder->Width());
}

// The colours of the main window's deck progress bars.
void DrawStandbyProgress(int deck, long minimum, long maximum, long value) {
  // Only decks 0 and 1 are drawn; any other index returns without drawing.
  if (!standby::frmStandby::Loaded() || deck < 0 || deck > 1) return;
  constexpr long kWhite = 0xffffff, kBlue = 0xff0000, kLightCyan = 0xffff80;
  modProgressBar::DrawProgressBar(standby::frmStandby::Instance().picSongProgress(deck), minimum, maximum, value,
                                  false, kWhite, kBlue, kLightCyan, 2, false);
}

}  // namespace player::ticker
