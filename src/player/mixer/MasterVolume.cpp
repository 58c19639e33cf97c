#include "player/mixer/MasterVolume.h"

#include <algorithm>
#include <cmath>

#include "audio/MixerDevices.h"
#include "audio/SoundState.h"
#include "audio/VolumeSteps.h"
#include "audio/modMixerControls.h"
#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "player/mixer/Volumes.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

using namespace modMixerControls;

void Critical(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
}

bool Find(qint32 mixer, qint32 line, MIXERCONTROL& control) {
  return GetMixerControl(mixer, line, MIXERCONTROL_CONTROLTYPE_VOLUME, control);
}

// Every device gets the newest value on its own controls: a control's id
// names a control of the mixer it was read from only, and sent to another
// device it would set some other control or none. A device with no
// speakers control, or one that refuses the value, did not take the
// volume: the DJ hears of it, and the drag ends.
void SendToDevices(frmPlayer& frm) {
  const qint32 master = modVariables::lngMasterVolume;
  const int devices = std::min<int>(modVariables::iLoop, audio::mixerDevices().Count());
  for (qint32 device = 0; device < devices; ++device) {
    MIXERCONTROL waveOut, speakers;
    if (Find(device, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, waveOut)) SetMixerControlValue(device, waveOut, master, master);
    const bool set = Find(device, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, speakers) &&
                     SetMixerControlValue(device, speakers, master, master);
    if (!set) {
      Critical(QStringLiteral("Volume set didn't succeed: ") + QString::number(device));
      frm.bVolumeDrag = 0;
    }
  }
}

// The master value on the knob and the label, in tens of per cent.
void ShowMasterLoaded(frmPlayer& frm) {
  if (modVariables::lngMasterVolume == -1) return;
  ShowVolume(frm, audio::MasterKnobPicture(modVariables::lngMasterVolume),
             audio::MasterLoadLabel(modVariables::lngMasterVolume));
}

}  // namespace

void LoadMasterVolume(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadMasterVolume")};
  qint32& master = modVariables::lngMasterVolume;
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Load Master Volume")); });
  qint32 handle = 0;
  t.step([&] { handle = audio::mixerDevices().Open(0); });
  if (t.left()) return;
  if (handle == 0) {
    Critical(QStringLiteral("Couldn't open the mixer please check if a audio mixer is installed then retry."));
    // The Master tab is lit: left as it was, the knob would show another
    // tab's volume as the master's. It shows the master value last known,
    // the one the sound-device window shows too.
    ShowMasterLoaded(frm);
    return;
  }
  // The new handle takes the old one's place; the old one is let go.
  if (frm.lngMixerHandle != 0 && frm.lngMixerHandle != handle) audio::mixerDevices().Close(frm.lngMixerHandle);
  frm.lngMixerHandle = handle;
  // A control not found keeps the record of the last load that found it.
  MIXERCONTROL waveOut, speakers;
  t.step([&] {
    if (Find(handle, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, waveOut)) {
      frm.mxcWaveOutVolume = waveOut;
      master = GetMixerControlValue(handle, waveOut);
    } else {
      Critical(QStringLiteral("No sound devices found!"));
    }
  });
  // The speakers' value wins over the wave-out's.
  t.step([&] {
    if (Find(handle, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, speakers))
      master = GetMixerControlValue(handle, speakers);
    else
      Critical(QStringLiteral("No sound devices found!"));
  });
  t.step([&] {
    if (master == -1) return;
    if (!frm.mxcWaveOutVolume.IsEmpty()) SetMixerControlValue(handle, frm.mxcWaveOutVolume, master, master);
    ShowMasterLoaded(frm);
  });
}

void ChangeMasterVolume(frmPlayer& frm, float Y) {
  if (frm.bVolumeDrag != 1) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeMasterVolume")};
  qint32& master = modVariables::lngMasterVolume;
  t.step([&] {
    // One step a move, however far the pointer went, as the knob's other
    // volumes step.
    master = audio::MasterStep(master, audio::DragDirection(Y, frm.lngVolumeDragY));
    frm.lngVolumeDragY = static_cast<qint32>(std::nearbyint(double(Y)));
  });
  t.step([&] { ShowVolume(frm, audio::MasterKnobPicture(master), audio::MasterStepLabel(master)); });
  // Later moves of the same drag may run whole steps here; each device
  // call then takes the newest value.
  t.step([] { platform::DoEvents(); });
  t.step([&] { SendToDevices(frm); });
}

}  // namespace player::mixer
