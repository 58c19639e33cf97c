// The volume panel's four volumes: deck 1's and deck 2's own volumes (their
// faders, before the crossfader), the headphones' channel volume and the
// desktop's master volume. The knob is turned by dragging: each mouse move
// with the drag on is one step, down softer, up louder, however far the
// pointer went (the master: one step a pixel). The panel's picture (imgVolume 12 Master, 13 deck 1, 14
// deck 2, 15 headphones) is the choice of what a drag changes.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::mixer {

// The step rule: from `value`, one `step` down when y is below the last
// position (greater y), one up when above it, within 0 to `top`.
int VolumeStep(int value, double y, double lastY, int step, int top);

// One drag step on the volume the panel's picture chooses.
void ChangeVolume(frmPlayer& frm, float Y);
// One step of deck 1's / deck 2's fader; the law follows at once. The knob
// and label are redrawn only with `updatePic` (the Auto-Fade steps
// without).
void ChangeP1Volume(frmPlayer& frm, float Y, bool updatePic = false);
void ChangeP2Volume(frmPlayer& frm, float Y, bool updatePic = false);
void ChangeHPVolume(frmPlayer& frm, float Y);

// Show a volume on the knob and the label.
void LoadP1Volume(frmPlayer& frm);
void LoadP2Volume(frmPlayer& frm);
void LoadHPVolume(frmPlayer& frm);

// The knob's picture (1-11) and the label's text of a deck or headphone
// volume: while it is dragged ("2%" steps, up to "102%") and when loaded
// ("10%" steps).
int OutputKnobPicture(int volume);
QString OutputStepLabel(int volume);
QString OutputLoadLabel(int volume);

// The knob's pointer (picVolume 0 and its cap 1).
void picVolume_MouseDown(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picVolume_MouseMove(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picVolume_MouseUp(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);

// The notes' Add and Remove buttons: dark grey, light grey while pressed.
inline constexpr long kNoteButtonUp = 0x404040, kNoteButtonDown = 0xC0C0C0;

// The notes page's Add (4) and Remove (5) add and delete a note. The volume
// panel's labels: the level label (6) drags like the knob, with any
// button; the four tabs (7 Master, 8 deck 1, 9 deck 2, 10 headphones) load
// their volume and light their tab.
void lblPlaylistInfo_Click(frmPlayer& frm, int Index);
void lblPlaylistInfo_MouseDown(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void lblPlaylistInfo_MouseMove(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void lblPlaylistInfo_MouseUp(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);

// Shows knob picture `picture` (1-11) and `label` on the panel.
void ShowVolume(frmPlayer& frm, int picture, const QString& label);

}  // namespace player::mixer
