#include "player/mixer/VolumeButton.h"

#include "frame/Messages.h"
#include "player/mixer/MasterVolume.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {

void MasterVolumeButton(frmPlayer& frm) {
  if (frm.bAutoFade) {
    frame::AddNewBasicMessage(QStringLiteral(
        "Auto-Fade is activated!  Please wait until Auto-Fade is complete before adjusting volumes!"));
    return;
  }
  controls::PictureBox& panel = frm.picPLMenu()(100);
  if (panel.Visible()) {
    panel.hide();
    return;
  }
  LoadMasterVolume(frm);
  // Just above the ticker: at the window layout's place for it (Layout.cpp)
  // it would lie over the ticker and hide the message LoadMasterVolume has
  // just queued when the mixer cannot be opened, and every later one.
  const double height = 2115;
  panel.Move(frm.picMain->Left() + 6420, frm.picMain->Top() + frm.picUnchanged(1).Top() - height, 2445, height);
  panel.setPicture(frm.imgVolume.ListImages(12).Picture);
  frm.picPLMenu()(93).raise();
  panel.raise();
  panel.show();
}

}  // namespace player::mixer
