/*
 * Makes the mixer's sliders and volume panel ready on the player window. It gives the two pitch
 * tracks and the crossfader their track pictures. It builds the volume panel out of existing
 * picture boxes and labels, then binds their pointer events to the mixer's handlers.
 * BuildVolumePanel loads picVolume elements 0 and 1, which Wire then binds, so the panel is built
 * first.
 */
#include "player/mixer/MixerFace.h"

#include "player/mixer/Crossfade.h"
#include "player/mixer/MixerPictures.h"
#include "player/mixer/Pitch.h"
#include "player/mixer/Volumes.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// The volume panel, 163 by 141 pixels: the four tabs down its left edge,
// the knob on the right with its dark cap and the level on the cap.
constexpr double kPanelWidth = 2445, kPanelHeight = 2115;
// Sizes are in twips, 15 to a pixel: each tab hot spot is 44 by 21 pixels, with tops at 20, 48, 77
// and 105 pixels.
constexpr double kTabLeft = 60, kTabWidth = 660, kTabHeight = 315;
constexpr double kTabTops[] = {300, 720, 1155, 1575};
// 107 by 127 pixels, the size registered for imgVolume rows 1-11.
constexpr double kKnobLeft = 780, kKnobTop = 105, kKnobWidth = 1605, kKnobHeight = 1905;
constexpr double kCapWidth = 780, kCapHeight = 735;
constexpr long kPanelInside = 0x24201E;  // the panel picture's own dark, as 0xBBGGRR

void BuildVolumePanel(frmPlayer& frm) {
  // Element 100 of picPLMenu becomes the panel; its position is kept and only its size changes.
  // Row 12 is the panel with the Master tab lit.
  controls::PictureBox& panel = frm.picPLMenu()(100);
  panel.Move(panel.Left(), panel.Top(), kPanelWidth, kPanelHeight);
  panel.setPicture(frm.imgVolume.ListImages(12).Picture);

  controls::PictureBox& knob = frm.picVolume.Load(0, &panel);
  knob.setBackColor(kPanelInside);
  knob.Move(kKnobLeft, kKnobTop, kKnobWidth, kKnobHeight);
  knob.setPicture(frm.imgVolume.ListImages(11).Picture);
  // The cap is a child of the knob, so its position is relative to the knob: centred at 412.5, 585
  // twips.
  controls::PictureBox& cap = frm.picVolume.Load(1, &knob);
  cap.setBackColor(0x1B1917);
  cap.Move((kKnobWidth - kCapWidth) / 2, (kKnobHeight - kCapHeight) / 2, kCapWidth, kCapHeight);

  controls::Label& level = frm.lblPlaylistInfo()(6);
  // Label 6 moves onto the cap to show the level, centred vertically at (735 - 240) / 2 = 247.5
  // twips.
  level.setParent(&cap);
  level.setCaption(QStringLiteral("100%"));
  level.setFont(QStringLiteral("Tahoma"), 9, true);
  level.setForeColor(0xFFFFFF);
  level.setAlignment(controls::vbCenter);
  level.Move(0, (kCapHeight - 240) / 2, kCapWidth, 240);
  level.show();
  // Labels 7 to 10 become captionless hot spots over the four tabs, label 7 on the top tab.
  for (int tab = 7; tab <= 10; ++tab) {
    controls::Label& hotSpot = frm.lblPlaylistInfo()(tab);
    hotSpot.setParent(&panel);
    hotSpot.setCaption({});
    hotSpot.Move(kTabLeft, kTabTops[tab - 7], kTabWidth, kTabHeight);
    hotSpot.show();
  }
}

void Wire(frmPlayer& frm) {
  for (int deck : {0, 1}) {
    controls::PictureBox& track = frm.picPitch(deck);
    // Each handler captures the window by reference and its index by value, so the window must
    // outlive these controls.
    track.MouseDown = [&frm, deck](int b, int s, float x, float y) { picPitch_MouseDown(frm, deck, b, s, x, y); };
    track.MouseMove = [&frm, deck](int b, int s, float x, float y) { picPitch_MouseMove(frm, deck, b, s, x, y); };
  }
  frm.picCrossfade->MouseDown = [&frm](int b, int s, float x, float y) { picCrossfade_MouseDown(frm, b, s, x, y); };
  frm.picCrossfade->MouseMove = [&frm](int b, int s, float x, float y) { picCrossfade_MouseMove(frm, b, s, x, y); };
  for (int i : {0, 1}) {
    controls::PictureBox& box = frm.picVolume(i);
    box.MouseDown = [&frm, i](int b, int s, float x, float y) { picVolume_MouseDown(frm, i, b, s, x, y); };
    box.MouseMove = [&frm, i](int b, int s, float x, float y) { picVolume_MouseMove(frm, i, b, s, x, y); };
    box.MouseUp = [&frm, i](int b, int s, float x, float y) { picVolume_MouseUp(frm, i, b, s, x, y); };
  }
  // Labels 4 and 5 get click, press and release but no move handler; labels 6 to 10 below also get
  // move.
  for (int i : {4, 5}) {
    controls::Label& button = frm.lblPlaylistInfo()(i);
    button.Click = [&frm, i] { lblPlaylistInfo_Click(frm, i); };
    button.MouseDown = [&frm, i](int b, int s, float x, float y) { lblPlaylistInfo_MouseDown(frm, i, b, s, x, y); };
    button.MouseUp = [&frm, i](int b, int s, float x, float y) { lblPlaylistInfo_MouseUp(frm, i, b, s, x, y); };
  }
  for (int i = 6; i <= 10; ++i) {
    controls::Label& label = frm.lblPlaylistInfo()(i);
    label.Click = [&frm, i] { lblPlaylistInfo_Click(frm, i); };
    label.MouseDown = [&frm, i](int b, int s, float x, float y) { lblPlaylistInfo_MouseDown(frm, i, b, s, x, y); };
    label.MouseMove = [&frm, i](int b, int s, float x, float y) { lblPlaylistInfo_MouseMove(frm, i, b, s, x, y); };
    label.MouseUp = [&frm, i](int b, int s, float x, float y) { lblPlaylistInfo_MouseUp(frm, i, b, s, x, y); };
  }
}

}  // namespace

void InstallMixerControls(frmPlayer& frm) {
  frm.picPitch(0).setPicture({QString::fromLatin1(kMixerTracks), 1});
  frm.picPitch(1).setPicture({QString::fromLatin1(kMixerTracks), 2});
  frm.picCrossfade->setPicture({QString::fromLatin1(kMixerTracks), 3});
  BuildVolumePanel(frm);
  Wire(frm);
}

}  // namespace player::mixer
