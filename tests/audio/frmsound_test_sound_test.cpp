// The device test sound of the sound-device window.
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <memory>

#include "AudioTest.h"
#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "frame/startup/frmLoading.h"
#include "platform/Folders.h"

namespace audio_test {
namespace {

using modVariables::lngP1Channel;
using modVariables::lngP1Stream;
using modVariables::lngP2Channel;
using modVariables::lngP2Stream;

// Tests cover the device test sounds. The fixture lists two cards, loads the form and runs the
// start-up tick, so the lists are filled but nothing is chosen. The stream and channel handles
// live in modVariables globals, where 0 means nothing is open. Tests choose a device, click a test
// button, and then render the engine or call TimerSound_Timer to watch the handles. Teardown order
// matches the device tests.
class TestSoundTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
    form = std::make_unique<frmSound>();
    form->Form_Load();
    form->TimerStartUp_Timer();
  }
  void TearDown() override {
    form.reset();
    frame::frmLoading::Unload();
    AudioTest::TearDown();
  }
  // Plays deck 1's engine until its test stream reaches its end (or 5 s pass).
  void PlayToTheEnd() {
    sound::SoundEngine& engine = modFMod::Engine();
    QElapsedTimer waited;
    waited.start();
    // The loop goes on while the stream has not reached its length, or while its length still
    // reads 0. Each pass renders 4410 frames and sleeps 1 ms, failing after 5000 ms.
    while (engine.Stream_GetTime(lngP1Stream) < engine.Stream_GetLengthMs(lngP1Stream) ||
           engine.Stream_GetLengthMs(lngP1Stream) == 0) {
      ASSERT_LT(waited.elapsed(), 5000) << "the test sound never ended";
      engine.Render(4410);
      QThread::msleep(1);
    }
  }

  std::unique_ptr<frmSound> form;
};

// The channel takes the deck-1 level held in iP1Volume (120) at the time of the click. Index 1
// initialises device 2. The first timer tick leaves the playing stream alone, and the one after
// its end frees both handles back to 0.
TEST_F(TestSoundTest, PlaysAtTheKeptLevelAndClosesItselfAtItsEnd) {
  form->lstPlayerA.setListIndex(1);
  modVariables::iP1Volume = 120;
  form->picPlayerATest_Click();
  ASSERT_NE(lngP1Stream, 0);
  ASSERT_NE(lngP1Channel, 0);
  EXPECT_EQ(modFMod::Engine().GetVolume(lngP1Channel), 120);
  EXPECT_EQ(devices.chosen.back(), 2);

  form->TimerSound_Timer();
  EXPECT_NE(lngP1Stream, 0) << "still playing";
  PlayToTheEnd();
  form->TimerSound_Timer();
  EXPECT_EQ(lngP1Stream, 0);
  EXPECT_EQ(lngP1Channel, 0);
}

// With no selection, the click neither opens a stream nor initialises a device.
TEST_F(TestSoundTest, DoesNothingBeforeADeviceIsChosen) {
  form->picPlayerBTest_Click();
  EXPECT_EQ(lngP2Stream, 0);
  EXPECT_TRUE(devices.chosen.empty());
}

// After 8820 rendered frames, a second click starts a new stream from time 0, and it plays.
TEST_F(TestSoundTest, ASecondClickRestartsTheSoundOnAFreshEngine) {
  form->lstPlayerA.setListIndex(0);
  form->picPlayerATest_Click();
  modFMod::Engine().Render(8820);
  form->picPlayerATest_Click();
  EXPECT_NE(lngP1Stream, 0);
  EXPECT_EQ(modFMod::Engine().Stream_GetTime(lngP1Stream), 0);
  EXPECT_TRUE(modFMod::Engine().IsPlaying(lngP1Channel));
}

// Deck 1 and deck 2 have separate engines, modFMod and modFMod2, so both tests play at once.
TEST_F(TestSoundTest, TestsOnTwoOutputsPlayTogether) {
  form->lstPlayerA.setListIndex(0);
  form->lstPlayerB.setListIndex(1);
  form->picPlayerATest_Click();
  form->picPlayerBTest_Click();
  EXPECT_TRUE(modFMod::Engine().IsPlaying(lngP1Channel));
  EXPECT_TRUE(modFMod2::Engine().IsPlaying(lngP2Channel));
}

// A new selection closes the running test stream and initialises the new device, here device 2.
TEST_F(TestSoundTest, ChoosingAnotherDeviceEndsThePlayingTest) {
  form->lstPlayerB.setListIndex(0);
  form->picPlayerBTest_Click();
  ASSERT_NE(lngP2Stream, 0);
  form->lstPlayerB.setListIndex(1);
  EXPECT_EQ(lngP2Stream, 0);
  EXPECT_EQ(lngP2Channel, 0);
  EXPECT_EQ(form->lblPlayerBSel.Caption(), "Sel: Card B");
  EXPECT_EQ(devices.chosen.back(), 2);
}

// Two failure paths each show a box and leave lngHPStream at 0: a device that fails to initialise,
// and a program folder without testdevice.wav. The failing list is cleared first so that the
// second click gets as far as the file check.
TEST_F(TestSoundTest, FailuresAreShown) {
  form->lstHeadPhones.setListIndex(0);
  devices.failing = {1};
  dialogs.ExpectMsgBox("An error occured initializing device selected for Headphones!\r\nError initializing output device.");
  form->picTestHeadphone_Click();
  EXPECT_EQ(modVariables::lngHPStream, 0);

  devices.failing.clear();
  const QString emptyFolder = TempFolder() + "program/";
  QDir().mkpath(emptyFolder);
  platform::setProgramFolder(emptyFolder);
  dialogs.ExpectMsgBox("Test Device Sound not found! 'testdevice.wav'");
  form->picTestHeadphone_Click();
  EXPECT_EQ(modVariables::lngHPStream, 0);
}

// Start DJing frees the test streams of both deck 1 and the headphones.
TEST_F(TestSoundTest, StartDJingClosesPlayingTests) {
  for (controls::ListBox* list : {&form->lstPlayerA, &form->lstPlayerB, &form->lstHeadPhones}) list->setListIndex(0);
  form->picPlayerATest_Click();
  form->picTestHeadphone_Click();
  form->picStartDJing_Click();
  EXPECT_EQ(lngP1Stream, 0);
  EXPECT_EQ(lngP1Channel, 0);
  EXPECT_EQ(modVariables::lngHPStream, 0);
}

}  // namespace
}  // namespace audio_test
