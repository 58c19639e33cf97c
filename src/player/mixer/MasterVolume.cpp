#include "player/mixer/MasterVolume.h"

#include <algorithm>
#include <cmath>

#include "audio/MixerDevices.h"
#include "audio/SoundState.h"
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

constexpr int kMasterStep = 1000, kMasterTop = 65535;

void Critical(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
}

bool Find(qint32 mixer, qint32 line, MIXERCONTROL& control) {
  return GetMixerControl(mixer, line, MIXERCONTROL_CONTROLTYPE_VOLUME, control);
}

// Every device gets the newest value on its own controls. A device with
// no speakers control, or one that refuses the value, did not take the
// volume: the DJ hears of it, and the drag ends.
void SendToDevices(frmPlayer& frm) {
  const int devices = std::min<int>(modVariables::iLoop, audio::mixerDevices().Count());
  for (qint32 device = 0; device < devices; ++device) {
    MIXERCONTROL waveOut, speakers;
    if (Find(device, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, waveOut))
      SetMixerControlValue(device, waveOut, frm.lngMasterVolume, frm.lngMasterVolume);
    const bool set = Find(device, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, speakers) &&
                     SetMixerControlValue(device, speakers, frm.lngMasterVolume, frm.lngMasterVolume);
    if (!set) {
      Critical(QStringLiteral("Volume set didn't succeed: ") + QString::number(device));
      frm.bVolumeDrag = 0;
    }
  }
}

}  // namespace

int MasterKnobPicture(int value) { return 1 + static_cast<int>(std::nearbyint(value / 6553.0)); }

QString MasterStepLabel(int value) {
  const double oneDecimal = std::nearbyint(value / 655.3 * 10) / 10;
  return QString::number(static_cast<int>(std::floor(oneDecimal + 0.5))) + QLatin1Char('%');
}

void LoadMasterVolume(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadMasterVolume")};
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Load Master Volume")); });
  qint32 handle = 0;
  t.step([&] { handle = audio::mixerDevices().Open(0); });
  if (t.left()) return;
  if (handle == 0) {
    Critical(QStringLiteral("Couldn't open the mixer please check if a audio mixer is installed then retry."));
    return;
  }
  // The new handle takes the old one's place; the old one is let go.
  if (frm.lngMixerHandle != 0 && frm.lngMixerHandle != handle) audio::mixerDevices().Close(frm.lngMixerHandle);
  frm.lngMixerHandle = handle;
  MIXERCONTROL waveOut, speakers;
  t.step([&] {
    if (Find(handle, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, waveOut))
      frm.lngMasterVolume = GetMixerControlValue(handle, waveOut);
    else
      Critical(QStringLiteral("No sound devices found!"));
  });
  // The speakers' value wins over the wave-out's.
  t.step([&] {
    if (Find(handle, MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, speakers))
      frm.lngMasterVolume = GetMixerControlValue(handle, speakers);
    else
      Critical(QStringLiteral("No sound devices found!"));
  });
  t.step([&] {
    if (frm.lngMasterVolume == -1) return;
    if (!waveOut.IsEmpty()) SetMixerControlValue(handle, waveOut, frm.lngMasterVolume, frm.lngMasterVolume);
    const int picture = MasterKnobPicture(frm.lngMasterVolume);
    ShowVolume(frm, picture, QString::number((picture - 1) * 10) + QLatin1Char('%'));
  });
}

void ChangeMasterVolume(frmPlayer& frm, float Y) {
  if (frm.bVolumeDrag != 1) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeMasterVolume")};
  t.step([&] {
    frm.lngMasterVolume = VolumeStep(frm.lngMasterVolume, Y, frm.lngVolumeDragY, kMasterStep, kMasterTop);
    frm.lngVolumeDragY = static_cast<qint32>(std::nearbyint(double(Y)));
  });
  t.step([&] { ShowVolume(frm, MasterKnobPicture(frm.lngMasterVolume), MasterStepLabel(frm.lngMasterVolume)); });
  // Later moves of the same drag may run whole steps here; each device
  // call then takes the newest value.
  t.step([] { platform::DoEvents(); });
  t.step([&] { SendToDevices(frm); });
}

}  // namespace player::mixer
