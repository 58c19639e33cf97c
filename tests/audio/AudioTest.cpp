/*
 * Provides fake sound-device and mixer interfaces and the fixture that installs them. A driver
 * listed in `failing` gets an impossible driver number, so the engine's Init fails; other drivers
 * run on manual output. Mixer handles are 0x10000 plus the device index and stay in `open` until
 * Close. deviceOf accepts such a handle or a bare device index. SetUp points the profile at a
 * temporary folder with errors only logged, and TearDown closes all three engines before removing
 * the fakes.
 */
#include "AudioTest.h"

#include <QDir>

#include "audio/Engines.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"

namespace audio_test {

void FakeSoundDevices::SelectDriver(sound::SoundEngine& engine, int driver) {
  // Every call is recorded, failing drivers included, so tests can check the order in which
  // outputs were set up.
  chosen.push_back(driver);
  if (failing.count(driver)) {
    engine.SetOutput(sound::SoundEngine::Output::Auto);
    engine.SetDriver(1000000);  // names no device: Init fails
  } else {
    engine.SetOutput(sound::SoundEngine::Output::Manual);
    engine.SetDriver(driver);
  }
}

qint32 FakeMixers::Open(int device) {
  // Returns 0 when opening is switched off or the index is out of range. Device 0 gives handle
  // 0x10000 (65536).
  if (!opens || device < 0 || device >= Count()) return 0;
  const qint32 handle = 0x10000 + device;
  open.insert(handle);
  return handle;
}

FakeMixers::Device* FakeMixers::deviceOf(qint32 mixer) {
  // A value of 0x10000 or more is a handle and must still be open. A smaller value is taken as a
  // device index. Example: 0x10001 while open gives device 1; after Close it gives -1 and so
  // nullptr.
  const qint32 device = mixer >= 0x10000 ? (open.count(mixer) ? mixer - 0x10000 : -1) : mixer;
  return device >= 0 && device < Count() ? &devices[size_t(device)] : nullptr;
}

bool FakeMixers::FindControl(qint32 mixer, qint32 componentType, qint32,
                             modMixerControls::MIXERCONTROL& control) {
  Device* d = deviceOf(mixer);
  if (!d) return false;
  const bool speakers = componentType == modMixerControls::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
  if (speakers ? !d->speakers : !d->waveOut) return false;
  // Control id 2 marks speakers and id 1 marks wave-out. GetValue and SetValue pick the stored
  // value by this id.
  control = {speakers ? 2u : 1u, modMixerControls::MIXERCONTROL_CONTROLTYPE_VOLUME, 0, {}};
  return true;
}

bool FakeMixers::GetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32& value) {
  Device* d = deviceOf(mixer);
  if (!d) return false;
  value = control.dwControlID == 2 ? d->speakersValue : d->waveOutValue;
  return true;
}

bool FakeMixers::SetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32 left, qint32) {
  Device* d = deviceOf(mixer);
  // The right-channel value is ignored; only the left value is logged and stored.
  if (!d || d->refuses) return false;
  if (control.dwControlID == 2 ? !d->speakers : !d->waveOut) return false;
  d->writes.push_back({control.dwControlID, left});
  (control.dwControlID == 2 ? d->speakersValue : d->waveOutValue) = left;
  return true;
}

void AudioTest::SetUp() {
  VelmoraTest::SetUp();
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = QStringLiteral("JUSTLOG");
  modVariables::sBasePath = TempFolder() + QStringLiteral("profile/");
  QDir().mkpath(modVariables::sBasePath);
  audio::setSoundDevices(&devices);
  audio::setMixerDevices(&mixers);
}

void AudioTest::TearDown() {
  // All three engines are closed while the fakes are still installed; only then are the fakes set
  // back to nullptr.
  modFMod::Engine().Close();
  modFMod2::Engine().Close();
  modFMod3::Engine().Close();
  audio::setSoundDevices(nullptr);
  audio::setMixerDevices(nullptr);
  VelmoraTest::TearDown();
}

QString AudioTest::SoundConfig(const QString& key) {
  return modINIMod::ReadINI(QStringLiteral("SoundDevices"), key, QString(), frame::SoundConfigFile());
}

QString AudioTest::GlobalSetting(const QString& section, const QString& key) {
  return modINIMod::ReadINI(section, key, QString(), frame::GlobalSettingsFile());
}

void AudioTest::SetGlobalSetting(const QString& section, const QString& key, const QString& value) {
  modINIMod::WriteINI(section, key, value, frame::GlobalSettingsFile());
}

}  // namespace audio_test
