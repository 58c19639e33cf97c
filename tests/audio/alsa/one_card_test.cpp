// The sound-device window on the real device list: PortAudio on a HOME whose
// .asoundrc defines one ALSA null PCM, the default one, as a machine with a
// single sound card. A program of its own, because ALSA reads its
// configuration once per process.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "audio/Engines.h"
#include "audio/MixerDevices.h"
#include "audio/SoundDevices.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/ProgramState.h"
#include "platform/sound/SoundEngine.h"
#include "support/VelmoraTest.h"

namespace audio_test {
namespace {

class OneCardTest : public testing_support::VelmoraTest {
 protected:
  static void SetUpTestSuite() {
    home_ = new QTemporaryDir;
    QFile rc(home_->path() + "/.asoundrc");
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write("pcm.!default { type null }\n");
    rc.close();
    qputenv("HOME", home_->path().toUtf8());
  }
  static void TearDownTestSuite() { delete home_; }

  void SetUp() override {
    VelmoraTest::SetUp();
    FreshRun();
  }
  void TearDown() override {
    frame::frmLoading::Unload();
    for (sound::SoundEngine* e : {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()}) e->Close();
    VelmoraTest::TearDown();
  }

  // The program-wide state of a new start on the same profile.
  void FreshRun() {
    platform::ResetProgramState();
    modErrorHandling::bErrorTrapping = true;
    modErrorHandling::sErrorProfile = QStringLiteral("JUSTLOG");
    modVariables::sBasePath = TempFolder() + QStringLiteral("profile/");
    QDir().mkpath(modVariables::sBasePath);
  }

  // One start's sound configuration: the window's start-up tick, then the
  // three engines put on the stored devices. True when the window started
  // by itself (or by the DJ's answer) without waiting.
  bool ConfigureSound() {
    frmSound window;
    window.Form_Load();
    window.TimerStartUp_Timer();
    const bool started = !window.isVisible() && !SoundConfig("HPDEVICENUM").isEmpty();
    if (!started) return false;
    modFunctions::CloseAndInitFMOD1();
    modFunctions::CloseAndInitFMOD2();
    modFunctions::CloseAndInitHP();
    return true;
  }

  static QString SoundConfig(const QString& key) {
    return modINIMod::ReadINI(QStringLiteral("SoundDevices"), key, QString(), frame::SoundConfigFile());
  }
  static QString AutoRun() {
    return modINIMod::ReadINI(QStringLiteral("SOUND"), QStringLiteral("AUTORUNSOUND"), QString(),
                              frame::GlobalSettingsFile());
  }

  static QTemporaryDir* home_;
};

QTemporaryDir* OneCardTest::home_ = nullptr;

TEST_F(OneCardTest, TheCardIsListedWithoutTheSilentOutput) {
  const QStringList cards = sound::SoundEngine::OutputDevices();
  ASSERT_FALSE(cards.isEmpty()) << "PortAudio lists no ALSA null device";
  audio::SystemSoundDevices devices;
  EXPECT_EQ(devices.Names(), cards) << devices.Names().join(", ").toStdString();
  EXPECT_FALSE(devices.Names().contains(audio::SystemSoundDevices::SilentOutputName()));
}

// Started twice on a profile with one sound card: the first start asks once,
// the second goes straight on, and the setting survives both.
TEST_F(OneCardTest, TheSecondStartGoesStraightOn) {
  if (sound::SoundEngine::OutputDevices().size() != 1)
    GTEST_SKIP() << "this machine has sound cards of its own besides the null device";

  // A machine without a volume mixer is told so at every start, before
  // anything is asked about the card.
  const bool mixer = audio::mixerDevices().Count() > 0;
  auto noMixerMessage = [&] {
    if (!mixer)
      dialogs.ExpectMsgBox(
          QStringLiteral("Couldn't open the mixer please check if a audio mixer is installed then retry."));
  };
  noMixerMessage();
  dialogs.ExpectMsgBox(QStringLiteral("There was only 1 sound device found and selected."), platform::vbYes);
  dialogs.ExpectMsgBox(QStringLiteral("To disable Auto-Run goto 'Startup' in 'Config Options'"));
  ASSERT_TRUE(ConfigureSound());
  EXPECT_EQ(AutoRun(), "True");

  for (int start = 2; start <= 3; ++start) {
    for (sound::SoundEngine* e : {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()}) e->Close();
    frame::frmLoading::Unload();
    FreshRun();
    noMixerMessage();
    ASSERT_TRUE(ConfigureSound()) << "start " << start << " waited for the DJ";
    EXPECT_EQ(AutoRun(), "True") << "start " << start;
    for (const char* key : {"PADEVICENUM", "PBDEVICENUM", "HPDEVICENUM"}) EXPECT_EQ(SoundConfig(key), "1") << key;
    EXPECT_EQ(SoundConfig("PADEVICENAME"), sound::SoundEngine::OutputDevices().value(0));
    // The engines play on the card: each has its spectrum running.
    for (sound::SoundEngine* e : {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()})
      EXPECT_NE(e->DSP_GetSpectrum(), nullptr) << "start " << start;
  }
  EXPECT_EQ(dialogs.Boxes().size(), mixer ? 2u : 5u) << "only the first start asked";
}

}  // namespace
}  // namespace audio_test
