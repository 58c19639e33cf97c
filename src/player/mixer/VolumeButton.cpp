/*
 * Toggles the volume panel (picPLMenu 100) from the master-volume button and refuses with a
 * message while Auto-Fade runs. Opening loads the master volume, places the panel at a fixed
 * offset from picMain, and shows the Master picture.
 */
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
  panel.Move(frm.picMain->Left() + 6420, frm.picMain->Top() + 4545, 2445, 2115);
  // Picture 12 is the one Volumes' Chosen reads as Master, so later drags change the master
  // volume.
  panel.setPicture(frm.imgVolume.ListImages(12).Picture);
  frm.picPLMenu()(93).raise();
  panel.raise();
  panel.show();
}

}  // namespace player::mixer
