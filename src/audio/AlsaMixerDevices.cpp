/*
 * Presents ALSA simple mixer elements through a mixer interface of devices, handles and controls.
 * The devices are the "default" mixer and each sound card whose mixer opens. The controls are the
 * "Master" or "PCM" playback volume, scaled to 0..65535. The names() call keeps the device mixers
 * open in byDevice_, and Open adds further mixers in byHandle_ under handles taken from
 * nextHandle_. mixerOf treats values from kFirstHandle up as handles and lower values as device
 * numbers, and the destructor closes the mixers in both maps.
 */
#include "audio/AlsaMixerDevices.h"

#include <QStringList>
#include <alsa/asoundlib.h>
#include <cmath>

namespace audio {
namespace {

// Control identifiers: which simple element a control stands for.
constexpr quint32 kPcmControl = 1;
constexpr quint32 kMasterControl = 2;

// Any other identifier gives nullptr, which findElement turns into no element.
const char* elementName(quint32 controlId) {
  return controlId == kMasterControl ? "Master" : controlId == kPcmControl ? "PCM" : nullptr;
}

// If any step after opening fails, the partly set-up mixer is closed before nullptr is returned.
snd_mixer_t* openMixer(const QString& name) {
  snd_mixer_t* m = nullptr;
  if (snd_mixer_open(&m, 0) < 0) return nullptr;
  if (snd_mixer_attach(m, name.toLocal8Bit().constData()) < 0 ||
      snd_mixer_selem_register(m, nullptr, nullptr) < 0 || snd_mixer_load(m) < 0) {
    snd_mixer_close(m);
    return nullptr;
  }
  return m;
}

snd_mixer_elem_t* findElement(snd_mixer_t* m, const char* name) {
  if (!m || !name) return nullptr;
  snd_mixer_selem_id_t* sid = nullptr;
  snd_mixer_selem_id_alloca(&sid);
  snd_mixer_selem_id_set_index(sid, 0);
  snd_mixer_selem_id_set_name(sid, name);
  snd_mixer_elem_t* e = snd_mixer_find_selem(m, sid);
  // An element without a playback volume counts as absent.
  return e && snd_mixer_selem_has_playback_volume(e) ? e : nullptr;
}

}  // namespace

AlsaMixerDevices::~AlsaMixerDevices() {
  for (auto& [device, m] : byDevice_) snd_mixer_close(m);
  for (auto& [handle, m] : byHandle_) snd_mixer_close(m);
}

const std::vector<QString>& AlsaMixerDevices::names() {
  // The devices are listed once per object, so a card added later is not seen.
  if (listed_) return names_;
  listed_ = true;
  QStringList candidates{QStringLiteral("default")};
  // snd_card_next moves from -1 to the first card and sets -1 after the last one; two cards give
  // "default", "hw:0", "hw:1".
  for (int card = -1; snd_card_next(&card) == 0 && card >= 0;) candidates << QStringLiteral("hw:%1").arg(card);
  for (const QString& name : candidates) {
    if (snd_mixer_t* m = openMixer(name)) {
      // Keys follow names_, so a candidate that fails to open leaves no gap and devices stay
      // numbered 0..Count()-1.
      byDevice_[int(names_.size())] = m;
      names_.push_back(name);
    }
  }
  return names_;
}

int AlsaMixerDevices::Count() { return int(names().size()); }

qint32 AlsaMixerDevices::Open(int device) {
  // Each call opens another mixer on the device with its own handle; 0 means failure.
  if (device < 0 || device >= Count()) return 0;
  snd_mixer_t* m = openMixer(names_[size_t(device)]);
  if (!m) return 0;
  const qint32 handle = nextHandle_++;
  byHandle_[handle] = m;
  return handle;
}

void AlsaMixerDevices::Close(qint32 handle) {
  auto it = byHandle_.find(handle);
  if (it == byHandle_.end()) return;
  snd_mixer_close(it->second);
  byHandle_.erase(it);
}

snd_mixer_t* AlsaMixerDevices::mixerOf(qint32 mixer) {
  if (mixer >= kFirstHandle) {
    auto it = byHandle_.find(mixer);
    return it == byHandle_.end() ? nullptr : it->second;
  }
  // Ensures the device mixers exist before looking one up.
  names();
  auto it = byDevice_.find(mixer);
  if (it == byDevice_.end()) return nullptr;
  snd_mixer_handle_events(it->second);  // take in changes made elsewhere
  return it->second;
}

snd_mixer_elem_t* AlsaMixerDevices::elementOf(qint32 mixer, quint32 controlId) {
  return findElement(mixerOf(mixer), elementName(controlId));
}

bool AlsaMixerDevices::FindControl(qint32 mixer, qint32 componentType, qint32 controlType,
                                   modMixerControls::MIXERCONTROL& control) {
  using namespace modMixerControls;
  snd_mixer_t* m = mixerOf(mixer);
  if (!m || controlType != MIXERCONTROL_CONTROLTYPE_VOLUME) return false;
  quint32 id = 0;
  // Speakers prefer Master over PCM, wave output prefers PCM over Master, and other component
  // types find nothing.
  if (componentType == MIXERLINE_COMPONENTTYPE_DST_SPEAKERS)
    id = findElement(m, "Master") ? kMasterControl : findElement(m, "PCM") ? kPcmControl : 0;
  else if (componentType == MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT)
    id = findElement(m, "PCM") ? kPcmControl : findElement(m, "Master") ? kMasterControl : 0;
  if (id == 0) return false;
  control = {id, controlType, 0, QString::fromLatin1(elementName(id))};
  return true;
}

bool AlsaMixerDevices::GetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32& value) {
  snd_mixer_elem_t* e = elementOf(mixer, control.dwControlID);
  long min = 0, max = 0, v = 0;
  if (!e || snd_mixer_selem_get_playback_volume_range(e, &min, &max) < 0 || max <= min) return false;
  const auto channel = snd_mixer_selem_is_playback_mono(e) ? SND_MIXER_SCHN_MONO : SND_MIXER_SCHN_FRONT_LEFT;
  if (snd_mixer_selem_get_playback_volume(e, channel, &v) < 0) return false;
  // Only the left (or mono) channel is read; with a range of 0..87, a raw 44 gives 44*65535/87 =
  // 33144.
  value = qint32(std::lround(double(v - min) * 65535.0 / double(max - min)));
  return true;
}

bool AlsaMixerDevices::SetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32 left,
                                qint32 right) {
  snd_mixer_elem_t* e = elementOf(mixer, control.dwControlID);
  long min = 0, max = 0;
  if (!e || snd_mixer_selem_get_playback_volume_range(e, &min, &max) < 0 || max <= min) return false;
  // Clamps to 0..65535 and maps back, so 0 gives min and 65535 gives max.
  auto raw = [&](qint32 value) {
    return min + std::lround(double(qBound(0, value, 65535)) * double(max - min) / 65535.0);
  };
  // On a mono element, or one without a front right channel, every channel takes the left value
  // and right is ignored.
  if (snd_mixer_selem_is_playback_mono(e) || !snd_mixer_selem_has_playback_channel(e, SND_MIXER_SCHN_FRONT_RIGHT))
    return snd_mixer_selem_set_playback_volume_all(e, raw(left)) == 0;
  // The right channel is set only after the left one succeeds.
  return snd_mixer_selem_set_playback_volume(e, SND_MIXER_SCHN_FRONT_LEFT, raw(left)) == 0 &&
         snd_mixer_selem_set_playback_volume(e, SND_MIXER_SCHN_FRONT_RIGHT, raw(right)) == 0;
}

}  // namespace audio
