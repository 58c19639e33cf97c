// The real output path: PortAudio playing into ALSA null devices, which any
// machine has, so the sound card's callback runs in CI too. The tests here
// run in a program of their own, because ALSA reads its configuration (from
// $HOME/.asoundrc) once per process.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "platform/sound/SoundEngine.h"
#include "support/VelmoraTest.h"

namespace sound::testing {
namespace {

class DeviceOutputTest : public testing_support::VelmoraTest {
 protected:
  static void SetUpTestSuite() {
    home_ = new QTemporaryDir;
    QFile rc(home_->path() + "/.asoundrc");
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write("pcm.!default { type null }\npcm.velmoranull { type null }\n");
    rc.close();
    qputenv("HOME", home_->path().toUtf8());
  }
  static void TearDownTestSuite() { delete home_; }

  static int DriverOf(const QString& name) { return int(SoundEngine::OutputDevices().indexOf(name)) + 1; }

  // Opens the fixture song on `engine` and plays it; answers the channel.
  int Play(SoundEngine& engine, int& stream) {
    image_ = ReadFile(Fixture("sound/sine1k.mp3"));
    stream = engine.Stream_Open(image_, FSOUND_LOADMEMORY | FSOUND_MPEGACCURATE, 0, int(image_.size()));
    return engine.Stream_Play(FSOUND_FREE, stream);
  }

  static QTemporaryDir* home_;
  QByteArray image_;
};

QTemporaryDir* DeviceOutputTest::home_ = nullptr;

TEST_F(DeviceOutputTest, ListsTheNullDevices) {
  const QStringList devices = SoundEngine::OutputDevices();
  EXPECT_TRUE(devices.contains("default")) << devices.join(", ").toStdString();
  EXPECT_TRUE(devices.contains("velmoranull")) << devices.join(", ").toStdString();
  EXPECT_EQ(SoundEngine::OutputDevices(), devices);  // a stable order
}

TEST_F(DeviceOutputTest, EnginesOnOneDeviceBothPlay) {
  SoundEngine deck, headphones;
  for (SoundEngine* engine : {&deck, &headphones}) {
    ASSERT_TRUE(engine->SetDriver(DriverOf("velmoranull")));
    ASSERT_TRUE(engine->SetBufferSize(100));
    ASSERT_TRUE(engine->Init(44100, 32, FSOUND_INIT_ENABLESYSTEMCHANNELFX)) << engine->GetError();
  }
  int deckStream = 0, headphoneStream = 0;
  ASSERT_GT(Play(deck, deckStream), 0);
  ASSERT_GT(Play(headphones, headphoneStream), 0);
  deck.FX_SetEcho(deck.FX_Enable(FSOUND_SYSTEMCHANNEL, FSOUND_FX_ECHO), 30, 30, 200, 200, 0);
  deck.DSP_SetActive(deck.DSP_GetFFTUnit(), true);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_GT(deck.Stream_GetTime(deckStream), 100);
  EXPECT_GT(headphones.Stream_GetTime(headphoneStream), 100);
  EXPECT_NE(deck.DSP_GetSpectrum(), nullptr);
  deck.Close();
  // The other engine plays on after one leaves the device. (A null device
  // takes sound faster than real time, so the song may be over by now.)
  headphones.Stream_Play(FSOUND_FREE, headphoneStream);
  headphones.Stream_SetTime(headphoneStream, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_GT(headphones.Stream_GetTime(headphoneStream), 0);
}

TEST_F(DeviceOutputTest, DefaultDriverPlays) {
  SoundEngine engine;
  ASSERT_TRUE(engine.Init(44100, 32, FSOUND_INIT_GLOBALFOCUS)) << engine.GetError();
  int stream = 0;
  ASSERT_GT(Play(engine, stream), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_GT(engine.Stream_GetTime(stream), 50);
}

}  // namespace
}  // namespace sound::testing
