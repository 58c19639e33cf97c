/*
 * Drives the stand-by window's copy of the ticker from the main ticker's steps. When a display
 * starts, the text goes onto a panel placed just below the stand-by holder; the text is either
 * wrapped here to the holder's width or arrives already fitted. Each 20 ms step moves that panel,
 * and the idle step swaps it for the holder's picture. Every call works on the single frmStandby
 * instance; of the frmPlayer arguments, only MirrorStep reads its own.
 */
#include "player/ticker/StandbyMirror.h"

#include <cmath>

#include "player/standby/frmStandby.h"
#include "player/ticker/TextFitting.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

standby::frmStandby& Standby() { return standby::frmStandby::Instance(); }

}  // namespace

void MirrorStart(frmPlayer& frm, const QString& sMessage) {
  standby::frmStandby& sb = Standby();
  MirrorStartFitted(frm, WordWrapMessage(sMessage, static_cast<int>(std::lround(sb.picMessageHolder->Width()))));
}

void MirrorStartFitted(frmPlayer&, const QString& sFitted) {
  standby::frmStandby& sb = Standby();
  sb.lblMessage->setCaption(sFitted);
  sb.lblMessage->setAutoSize(true);
  // The panel takes the label's autosized height, which MirrorStep uses to tell when the text has
  // left the top.
  sb.picMessage->setHeight(sb.lblMessage->Height());
  sb.picMessage->setTop(sb.picMessageHolder->Height());
  sb.picMessageHolder->setPicture({});
  sb.picMessage->show();
}

// The mirror moves with the main panel; its text may be taller (narrower
// lines wrap more), so it starts its next pass when its own text has left.
void MirrorStep(frmPlayer& frm) {
  standby::frmStandby& sb = Standby();
  controls::PictureBox& panel = *sb.picMessage;
  // While the main panel still stands at or below its window's bottom (a pass not yet moving), the
  // mirror is held at its own starting place.
  if (frm.picMainMessage().Top() >= frm.picMessHolder().Height()) {
    panel.setTop(sb.picMessageHolder->Height());
    return;
  }
  panel.setTop(panel.Top() - 10);
  if (panel.Top() + panel.Height() <= 0) panel.setTop(sb.picMessageHolder->Height());
}

void MirrorIdle(frmPlayer&) {
  standby::frmStandby& sb = Standby();
  sb.picMessageHolder->setPicture(sb.imgImages.ListImages(1).Picture);
  sb.picMessageHolder->show();
  sb.picMessage->hide();
}

void MirrorColour(frmPlayer&, long color) { Standby().lblMessage->setForeColor(color); }

void MirrorAlignment(frmPlayer&, int alignment) { Standby().lblMessage->setAlignment(alignment); }

}  // namespace player::ticker
