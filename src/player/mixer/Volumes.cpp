/*
 * Drives the volume panel. A press on the knob or level label starts a drag, with bVolumeDrag set
 * to 1 and lngVolumeDragY holding the last Y. Each move calls ChangeVolume, which picks its target
 * from the panel's current picture, and a release ends the drag. A deck drag steps iP1Fader or
 * iP2Fader by 5 within 0 to 255 and reapplies the crossfade. A headphone drag steps channel 3's
 * volume directly. The tab labels load a volume onto the knob and switch the picture, which
 * decides what later drags change.
 */
#include "player/mixer/Volumes.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "frame/ErrorReporter.h"
#include "player/favorites/NoteEditing.h"
#include "player/mixer/Crossfade.h"
#include "player/mixer/DeckEngines.h"
#include "player/mixer/MasterVolume.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

constexpr int kVolumePanel = 100;
constexpr int kLevelLabel = 6;
constexpr int kDeckStep = 5, kDeckTop = 255;

// The order matters: Master to Headphones follow imgVolume 12 to 15, and Chosen adds the image's
// offset from 12 to Master.
enum class Target { None, Master, Deck1, Deck2, Headphones };

Target Chosen(frmPlayer& frm) {
  const pictures::Picture shown = frm.picPLMenu()(kVolumePanel).Picture();
  for (int image = 12; image <= 15; ++image)
    if (shown == frm.imgVolume.ListImages(image).Picture) return Target(int(Target::Master) + image - 12);
  return Target::None;
}

// Rounds to the nearest whole number under the current rounding mode; by default a half goes to
// the even neighbour, so 2.5 becomes 2.
qint32 WholeY(float Y) { return static_cast<qint32>(std::nearbyint(double(Y))); }

void ChangeDeckVolume(frmPlayer& frm, qint16& fader, float Y, bool updatePic, const char* procedure) {
  // Nothing changes unless a drag is in progress.
  if (frm.bVolumeDrag != 1) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  t.step([&] {
    // One step per move, however far the pointer went. The new Y is stored after the step, so the
    // next move compares against this one.
    fader = qint16(VolumeStep(fader, Y, frm.lngVolumeDragY, kDeckStep, kDeckTop));
    frm.lngVolumeDragY = WholeY(Y);
  });
  // Reapplies the crossfade with the current percent, so the new fader reaches the channel at
  // once.
  t.step([&] { ChangePlayerVolumes(frm, frm.iCrossFadePercent, false); });
  if (updatePic) t.step([&] { ShowVolume(frm, OutputKnobPicture(fader), OutputStepLabel(fader)); });
}

void LoadDeckVolume(frmPlayer& frm, int deck) {
  using namespace modVariables;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadP%1Volume").arg(deck)};
  // The knob and label show the fader value, while iP1Volume or iP2Volume take the channel's
  // actual volume, clamped.
  const qint16 fader = deck == 1 ? iP1Fader : iP2Fader;
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Load Player %1 Volume").arg(deck)); });
  t.step([&] { ShowVolume(frm, OutputKnobPicture(fader), OutputLoadLabel(fader)); });
  t.step([&] {
    qint16& volume = deck == 1 ? iP1Volume : iP2Volume;
    volume = qint16(ClampVolume(ChannelVolume(deck, deck == 1 ? lngP1Channel : lngP2Channel)));
  });
}

}  // namespace

// For example, with value 253, step 5 and top 255, moving up gives 255, since 253 is over 250.
// Moving down from 3 gives 0. An equal Y leaves the value as it is.
int VolumeStep(int value, double y, double lastY, int step, int top) {
  if (y > lastY) return value >= step ? value - step : 0;
  if (y < lastY) return value <= top - step ? value + step : top;
  return value;
}

// Volume 255 gives 10.2, which rounds to 10, so picture 11. Volume 0 gives picture 1.
int OutputKnobPicture(int volume) { return 1 + static_cast<int>(std::nearbyint(volume / 25.0)); }
QString OutputStepLabel(int volume) {
  // Volume 255 times 0.4 gives "102%". One step of 5 adds 2%.
  return QString::number(static_cast<int>(std::nearbyint(volume * 0.4))) + QLatin1Char('%');
}
// Volume 130 gives picture 6, so "50%": the label follows the knob in tens.
QString OutputLoadLabel(int volume) { return QString::number((OutputKnobPicture(volume) - 1) * 10) + QLatin1Char('%'); }

void ShowVolume(frmPlayer& frm, int picture, const QString& label) {
  // The picture is clamped to 1 to 11, so any volume maps to an existing image.
  frm.picVolume(0).setPicture(frm.imgVolume.ListImages(std::clamp(picture, 1, 11)).Picture);
  frm.lblPlaylistInfo()(kLevelLabel).setCaption(label);
}

void ChangeVolume(frmPlayer& frm, float Y) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeVolume")};
  t.step([&] {
    switch (Chosen(frm)) {
      case Target::Master: return ChangeMasterVolume(frm, Y);
      case Target::Deck1: return ChangeP1Volume(frm, Y, true);
      case Target::Deck2: return ChangeP2Volume(frm, Y, true);
      case Target::Headphones: return ChangeHPVolume(frm, Y);
      case Target::None: return;
    }
  });
}

void ChangeP1Volume(frmPlayer& frm, float Y, bool updatePic) {
  ChangeDeckVolume(frm, modVariables::iP1Fader, Y, updatePic, "ChangeP1Volume");
}

void ChangeP2Volume(frmPlayer& frm, float Y, bool updatePic) {
  ChangeDeckVolume(frm, modVariables::iP2Fader, Y, updatePic, "ChangeP2Volume");
}

void ChangeHPVolume(frmPlayer& frm, float Y) {
  using namespace modVariables;
  if (frm.bVolumeDrag != 1) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeHPVolume")};
  t.step([&] {
    // Each step starts from the engine's current headphone volume, not from iHPVolume.
    const int now = ChannelVolume(3, lngHPChannel);
    SetChannelVolume(3, lngHPChannel, VolumeStep(now, Y, frm.lngVolumeDragY, kDeckStep, kDeckTop));
    frm.lngVolumeDragY = WholeY(Y);
  });
  // The volume is read back after setting, so iHPVolume holds what the engine kept.
  t.step([&] { iHPVolume = qint16(ChannelVolume(3, lngHPChannel)); });
  t.step([&] { ShowVolume(frm, OutputKnobPicture(iHPVolume), OutputStepLabel(iHPVolume)); });
}

void LoadP1Volume(frmPlayer& frm) { LoadDeckVolume(frm, 1); }
void LoadP2Volume(frmPlayer& frm) { LoadDeckVolume(frm, 2); }

void LoadHPVolume(frmPlayer& frm) {
  using namespace modVariables;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadHPVolume")};
  int volume = 0;
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Load HP Volume")); });
  t.step([&] { volume = ChannelVolume(3, lngHPChannel); });
  t.step([&] { ShowVolume(frm, OutputKnobPicture(volume), OutputLoadLabel(volume)); });
  t.step([&] { iHPVolume = qint16(volume); });
}

void picVolume_MouseDown(frmPlayer& frm, int, int Button, int, float, float Y) {
  // Only the left button starts a knob drag. The level label accepts any button.
  if (Button != 1) return;
  frm.bVolumeDrag = 1;
  frm.lngVolumeDragY = WholeY(Y);
}

void picVolume_MouseMove(frmPlayer& frm, int, int, int, float, float Y) {
  if (frm.bVolumeDrag == 1) ChangeVolume(frm, Y);
}

// A release with any button ends the drag.
void picVolume_MouseUp(frmPlayer& frm, int, int, int, float, float) { frm.bVolumeDrag = 0; }

void lblPlaylistInfo_Click(frmPlayer& frm, int Index) {
  if (Index == 4) return favorites::AddNewNote(frm);
  if (Index == 5) return favorites::DeleteNote(frm);
  // Only indexes 7 to 10 are volume tabs. The default case below is 10, the headphones.
  if (Index < 7 || Index > 10) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlaylistInfo_Click")};
  t.step([&] {
    switch (Index) {
      case 7: return LoadMasterVolume(frm);
      case 8: return LoadP1Volume(frm);
      case 9: return LoadP2Volume(frm);
      default: return LoadHPVolume(frm);
    }
  });
  // Tab index plus 5 gives the panel picture, from 7 to 12 up to 10 to 15. Chosen then reads that
  // picture to route the next drag.
  t.step([&] { frm.picPLMenu()(kVolumePanel).setPicture(frm.imgVolume.ListImages(Index + 5).Picture); });
}

void lblPlaylistInfo_MouseDown(frmPlayer& frm, int Index, int, int, float, float Y) {
  // The notes' Add and Remove buttons look pressed while the button is down.
  if (Index == 4 || Index == 5) return frm.lblPlaylistInfo()(Index).setBackColor(kNoteButtonDown);
  if (Index != kLevelLabel) return;
  frm.bVolumeDrag = 1;
  frm.lngVolumeDragY = WholeY(Y);
}

void lblPlaylistInfo_MouseMove(frmPlayer& frm, int, int, int, float, float Y) {
  if (frm.bVolumeDrag == 1) ChangeVolume(frm, Y);
}

void lblPlaylistInfo_MouseUp(frmPlayer& frm, int Index, int, int, float, float Y) {
  if (Index == 4 || Index == 5) return frm.lblPlaylistInfo()(Index).setBackColor(kNoteButtonUp);
  if (Index != kLevelLabel) return;
  // A release on the level label ends the drag and records where it stopped.
  frm.bVolumeDrag = 0;
  frm.lngVolumeDragY = WholeY(Y);
}

}  // namespace player::mixer
