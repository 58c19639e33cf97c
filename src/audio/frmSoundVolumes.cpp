// The four volume knobs of the sound-device window. Each mouse-move event of
// a drag moves a knob one step, however far the pointer went
// (VolumeSteps.h); an output knob sets the level of
// its output's channel (the test sound's, while one plays), the master knob
// the system mixer's volume on every mixer device.
#include <cmath>

#include "audio/MixerDevices.h"
#include "audio/SoundOutputs.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/sound/SoundEngine.h"

using namespace modMixerControls;

namespace {

// An output without a channel (no test sound played yet) keeps its level in
// the shared state alone: the knob then steps that level. Reading the
// volume of a channel the engine does not have would give 0, so a drag up
// before the test would store a level of 0 and start the decks silent.
int channelVolume(const audio::SoundOutput& output) {
  return output.channel != 0 ? output.engine().GetVolume(output.channel) : output.volume;
}

void setChannelVolume(const audio::SoundOutput& output, int volume) {
  if (output.channel != 0)
    output.engine().SetVolume(output.channel, volume);
  else
    output.volume = qint16(volume);
}

qint32 wholeY(float Y) { return qint32(std::nearbyint(Y)); }

}  // namespace

void frmSound::picP1Vol_MouseDown(int, int, float, float Y) { p1Drag_ = {1, wholeY(Y)}; }
void frmSound::picP1Vol_MouseMove(int, int, float, float Y) { moveOutputKnob(sides_[0], p1Drag_, Y); }
void frmSound::picP1Vol_MouseUp(int, int, float, float Y) { p1Drag_ = {0, wholeY(Y)}; }
void frmSound::picP2Vol_MouseDown(int, int, float, float Y) { p2Drag_ = {1, wholeY(Y)}; }
void frmSound::picP2Vol_MouseMove(int, int, float, float Y) { moveOutputKnob(sides_[1], p2Drag_, Y); }
void frmSound::picP2Vol_MouseUp(int, int, float, float Y) { p2Drag_ = {0, wholeY(Y)}; }
void frmSound::picHPVol_MouseDown(int, int, float, float Y) { hpDrag_ = {1, wholeY(Y)}; }
void frmSound::picHPVol_MouseMove(int, int, float, float Y) { moveOutputKnob(sides_[2], hpDrag_, Y); }
void frmSound::picHPVol_MouseUp(int, int, float, float Y) { hpDrag_ = {0, wholeY(Y)}; }
void frmSound::picMasterVol_MouseDown(int, int, float, float Y) { masterDrag_ = {1, wholeY(Y)}; }
void frmSound::picMasterVol_MouseUp(int, int, float, float Y) { masterDrag_ = {0, wholeY(Y)}; }

void frmSound::moveOutputKnob(OutputSide& side, KnobDrag& drag, float Y) {
  if (drag.dragging != 1) return;
  frame::Trap t{QStringLiteral("frmSound"), side.knobProcedure};
  const audio::SoundOutput& output = side.output;
  double level = 0;
  t.step([&] {
    const int before = channelVolume(output);
    level = side.steps.Level(before);
    const audio::Drag direction = audio::DragDirection(Y, drag.lastY);
    if (direction != audio::Drag::Still) setChannelVolume(output, side.steps.Step(before, direction));
    drag.lastY = wholeY(Y);
  });
  t.step([&] {
    output.volume = qint16(channelVolume(output));
    if (output.fader) *output.fader = output.volume;
    Label3.setCaption(QString::number(output.volume));
    showOutputKnob(side, output.volume, level);
  });
}

void frmSound::showOutputKnob(OutputSide& side, int volume, double level) {
  side.percent.setCaption(audio::OutputPercent(level));
  side.knob.setPicture(imgDeviceVol.ListImages(audio::OutputPicture(volume)).Picture);
}

void frmSound::picMasterVol_MouseMove(int, int, float, float Y) {
  if (masterDrag_.dragging != 1) return;
  frame::Trap t{QStringLiteral("frmSound"), QStringLiteral("picMasterVol_MouseMove")};
  qint32& master = modVariables::lngMasterVolume;
  t.step([&] {
    const double level = audio::MasterLevel(master);
    master = audio::MasterStep(master, audio::DragDirection(Y, masterDrag_.lastY));
    masterDrag_.lastY = wholeY(Y);
    picMasterVol.setPicture(imgMaster.ListImages(audio::MasterPicture(level)).Picture);
    lblMasterPercen.setCaption(audio::MasterPercent(level));
  });
  t.step([&] { platform::DoEvents(); });
  t.step([&] { writeMasterToDevices(); });
}

// Every mixer device gets the master value through the controls found on
// device 0 when the window loaded; a control not found there is never sent.
void frmSound::writeMasterToDevices() {
  const qint32 master = modVariables::lngMasterVolume;
  for (qint32 device = 0; device < modVariables::iLoop; ++device) {
    if (!waveOutControl_.IsEmpty()) SetMixerControlValue(device, waveOutControl_, master, master);
    if (speakersControl_.IsEmpty()) continue;
    if (!SetMixerControlValue(device, speakersControl_, master, master)) {
      platform::dialogs().MsgBox(QStringLiteral("Volume change didn't happen on device: ") + QString::number(device));
      masterDrag_.dragging = 0;
    }
  }
}

void frmSound::LoadMasterVolume() {
  frame::Trap t{QStringLiteral("frmSound"), QStringLiteral("LoadMasterVolume")};
  qint32& master = modVariables::lngMasterVolume;
  t.step([&] { hMixer_ = audio::mixerDevices().Open(0); });
  if (t.left()) return;
  if (hMixer_ == 0) {
    platform::dialogs().MsgBox(
        QStringLiteral("Couldn't open the mixer please check if a audio mixer is installed then retry."));
    return;
  }
  t.step([&] {
    if (GetMixerControl(hMixer_, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_VOLUME, waveOutControl_))
      master = GetMixerControlValue(hMixer_, waveOutControl_);
    else
      platform::dialogs().MsgBox(QStringLiteral("No sound devices found!"));
  });
  t.step([&] {
    if (GetMixerControl(hMixer_, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME,
                        speakersControl_))
      master = GetMixerControlValue(hMixer_, speakersControl_);
    else
      platform::dialogs().MsgBox(QStringLiteral("No sound devices found!"));
  });
  t.step([&] {
    if (master == -1) return;
    if (!waveOutControl_.IsEmpty()) SetMixerControlValue(hMixer_, waveOutControl_, master, master);
    showMasterLoaded();
  });
}

// The knob and label in tens of per cent, as a load shows the master value.
void frmSound::showMasterLoaded() {
  const qint32 master = modVariables::lngMasterVolume;
  if (master == -1) return;
  picMasterVol.setPicture(imgMaster.ListImages(audio::MasterKnobPicture(master)).Picture);
  lblMasterPercen.setCaption(audio::MasterLoadLabel(master));
}

void frmSound::closeMixer() {
  if (hMixer_ == 0) return;
  audio::mixerDevices().Close(hMixer_);
  hMixer_ = 0;
}
