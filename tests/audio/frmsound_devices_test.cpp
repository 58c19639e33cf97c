// The sound-device window's device choice: the start-up tick and its
// auto-run, the trial initialisations, Start DJing and Quit.
#include <QCloseEvent>
#include <QCoreApplication>
#include <memory>

#include "AudioTest.h"
#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "frame/startup/frmLoading.h"
#include "platform/Dialogs.h"

namespace audio_test {
namespace {

// Tests drive frmSound through its start-up tick, list selections, Start DJing, Quit and desktop
// close events. They check what lands in the settings, which message boxes appear, and which
// device numbers the fake device layer records in devices.chosen. Every test gets a form that has
// already run Form_Load. TimerStartUp_Timer has to run before the lists hold devices. Started()
// counts a run as a start once PADEVICENUM has a value. TearDown destroys the form before
// unloading frmLoading, because Start DJing can load that window.
class FrmSoundDevicesTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    form = std::make_unique<frmSound>();
    form->Form_Load();
  }
  void TearDown() override {
    form.reset();
    frame::frmLoading::Unload();
    AudioTest::TearDown();
  }
  // Start DJing writes PADEVICENUM together with the other device keys, so an empty value means no
  // start has happened.
  bool Started() const { return !SoundConfig("PADEVICENUM").isEmpty(); }

  std::unique_ptr<frmSound> form;
};

const QString kUseSound = QStringLiteral("There was only 1 sound device found and selected.");

// Each row gives the AUTORUNSOUND value stored before the tick, the fake answer to the question (0
// when no question is expected), whether the form starts, and the value left afterwards.
struct AutoRunCase {
  const char* stored;  // nullptr: missing
  int answer;          // to the "Use sound" question, 0: not asked
  bool starts;
  const char* after;
};

// A missing value or the exact "False" asks the question: Yes starts and stores "True", and No
// stores "No" without starting. A stored "No" neither asks nor starts. "True", the lowercase
// "false" and "Always" all start without asking and keep their value.
const AutoRunCase kAutoRunCases[] = {
    {nullptr, platform::vbYes, true, "True"},
    {nullptr, platform::vbNo, false, "No"},
    {"False", platform::vbNo, false, "No"},
    {"True", 0, true, "True"},
    {"No", 0, false, "No"},
    {"false", 0, true, "false"},
    {"Always", 0, true, "Always"},
};

class OneDeviceTest : public FrmSoundDevicesTest, public testing::WithParamInterface<AutoRunCase> {};

TEST_P(OneDeviceTest, RunsAsTheAutoRunSettingSays) {
  const AutoRunCase& c = GetParam();
  devices.names = {QStringLiteral("Only Card")};
  if (c.stored) SetGlobalSetting("SOUND", "AUTORUNSOUND", c.stored);
  if (c.answer) dialogs.ExpectMsgBox(kUseSound, c.answer);
  if (c.answer == platform::vbYes) dialogs.ExpectMsgBox("To disable Auto-Run goto 'Startup' in 'Config Options'");
  form->TimerStartUp_Timer();

  EXPECT_EQ(GlobalSetting("SOUND", "AUTORUNSOUND"), c.after);
  EXPECT_EQ(Started(), c.starts);
  // With one device, each of the three outputs is set to device 1 during the tick, whether or not
  // the form goes on to start.
  EXPECT_EQ(devices.chosen, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(form->lblPlayerASel.Caption(), "Sel: Only Card");
  EXPECT_EQ(form->lblHeadPhoneSel.Caption(), "Sel: Only Card");
  if (c.starts) {
    // A stored device number is the list index plus one, so the only card, at index 0, is "1".
    for (const char* key : {"PADEVICENUM", "PBDEVICENUM", "HPDEVICENUM"}) EXPECT_EQ(SoundConfig(key), "1") << key;
    EXPECT_EQ(SoundConfig("HPDEVICENAME"), "Only Card");
  }
  // Only the rows that asked have the question as their first box.
  if (c.answer) {
    EXPECT_EQ(dialogs.Boxes()[0].title, "Use sound");
    EXPECT_EQ(dialogs.Boxes()[0].style, platform::vbYesNo | platform::vbInformation);
  }
}

INSTANTIATE_TEST_SUITE_P(AutoRunSound, OneDeviceTest, testing::ValuesIn(kAutoRunCases));

// With two devices nothing is preselected, and a stored "True" is rewritten as "False".
TEST_F(FrmSoundDevicesTest, TwoDevicesWaitForAllThreeChoicesBeforeWritingTheSixKeys) {
  devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
  SetGlobalSetting("SOUND", "AUTORUNSOUND", "True");
  form->TimerStartUp_Timer();
  EXPECT_EQ(GlobalSetting("SOUND", "AUTORUNSOUND"), "False");
  EXPECT_EQ(form->lstPlayerA.ListCount(), 2);
  EXPECT_EQ(form->lstPlayerA.ListIndex(), -1);
  EXPECT_TRUE(devices.chosen.empty());
  EXPECT_EQ(modVariables::iLoop, 2);

  // Start DJing checks the outputs in order and reports only the first missing one: Player A when
  // nothing is chosen, then Headphones once A and B are set.
  dialogs.ExpectMsgBox("You need to select a sound device for Player A!");
  form->picStartDJing_Click();
  form->lstPlayerA.setListIndex(1);
  form->lstPlayerB.setListIndex(0);
  dialogs.ExpectMsgBox("You need to select a sound device for Headphones!");
  form->picStartDJing_Click();
  EXPECT_EQ(dialogs.Boxes().back().title, "Error");
  EXPECT_EQ(dialogs.Boxes().back().style, platform::vbOKOnly | platform::vbCritical);
  EXPECT_FALSE(Started());

  form->lstHeadPhones.setListIndex(1);
  form->picStartDJing_Click();
  // Index 1 is stored as "2" with "Card B", and index 0 as "1" with "Card A".
  EXPECT_EQ(SoundConfig("PADEVICENUM"), "2");
  EXPECT_EQ(SoundConfig("PADEVICENAME"), "Card B");
  EXPECT_EQ(SoundConfig("PBDEVICENUM"), "1");
  EXPECT_EQ(SoundConfig("PBDEVICENAME"), "Card A");
  EXPECT_EQ(SoundConfig("HPDEVICENUM"), "2");
  EXPECT_EQ(SoundConfig("HPDEVICENAME"), "Card B");
  // A null spectrum from the deck-1 engine is the test's sign that the engine is closed; the
  // loading window is left loaded.
  EXPECT_EQ(modFMod::Engine().DSP_GetSpectrum(), nullptr) << "engines closed for the start-up";
  EXPECT_TRUE(frame::frmLoading::Loaded());
}

// The box is shown first, and then the tick throws ProgramEnded instead of returning.
TEST_F(FrmSoundDevicesTest, NoDeviceEndsTheProgram) {
  dialogs.ExpectMsgBox("There wasn't any sound devices found on this system.  Velmora needs sound devices to play music!");
  EXPECT_THROW(form->TimerStartUp_Timer(), platform::ProgramEnded);
  EXPECT_EQ(dialogs.Boxes()[0].title, "Cannot continue");
  EXPECT_FALSE(Started());
}

// A device with an empty name still takes its row, so "Card C" stays at index 2, in line with its
// device number.
TEST_F(FrmSoundDevicesTest, DevicesWithoutANameAreListedEmpty) {
  devices.names = {QStringLiteral("Card A"), QString(), QStringLiteral("Card C")};
  form->TimerStartUp_Timer();
  EXPECT_EQ(form->lstPlayerB.List(1), "");
  EXPECT_EQ(form->lstHeadPhones.List(2), "Card C");
}

// Device 2 fails to initialise. The Player B and headphone trials each show a message, the
// headphone one with nothing after the line break. Both selections are still kept, and Start DJing
// stores device 2 for Player B.
TEST_F(FrmSoundDevicesTest, AFailedTrialKeepsTheChoiceAndStartStoresIt) {
  devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
  devices.failing = {2};
  form->TimerStartUp_Timer();
  dialogs.ExpectMsgBox("An error occured initializing device selected for Player B!\r\nError initializing output device.");
  form->lstPlayerB.setListIndex(1);
  EXPECT_EQ(form->lblPlayerBSel.Caption(), "Sel: Card B");
  EXPECT_EQ(modFMod2::Engine().DSP_GetSpectrum(), nullptr);
  dialogs.ExpectMsgBox("An error occured initializing device selected for Headphone!\r\n");
  form->lstHeadPhones.setListIndex(1);

  form->lstPlayerA.setListIndex(0);
  form->picStartDJing_Click();
  EXPECT_EQ(SoundConfig("PBDEVICENUM"), "2");
}

// Choosing deck 1 sets both its volume and its fader to 255, which shows as "100%" and knob
// picture 11. The headphones also go to 255, while deck 2 stays at 0.
TEST_F(FrmSoundDevicesTest, ASuccessfulChoiceShowsAndKeepsFullVolume) {
  devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
  form->TimerStartUp_Timer();
  form->lstPlayerA.setListIndex(0);
  EXPECT_EQ(modVariables::iP1Volume, 255);
  EXPECT_EQ(modVariables::iP1Fader, 255);
  EXPECT_EQ(form->lblP1VolPercen.Caption(), "100%");
  EXPECT_EQ(form->picP1Vol.Picture(), form->imgDeviceVol.ListImages(11).Picture);
  form->lstHeadPhones.setListIndex(1);
  EXPECT_EQ(modVariables::iHPVolume, 255);
  EXPECT_EQ(modVariables::iP2Volume, 0) << "deck 2 not chosen yet";
}

// Quit throws ProgramEnded after closing the deck-1 engine the choice opened, and writes no device
// keys.
TEST_F(FrmSoundDevicesTest, QuitEndsTheProgramWithoutWriting) {
  devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
  form->TimerStartUp_Timer();
  form->lstPlayerA.setListIndex(0);
  EXPECT_THROW(form->picQuit_Click(), platform::ProgramEnded);
  EXPECT_EQ(modFMod::Engine().DSP_GetSpectrum(), nullptr);
  EXPECT_FALSE(Started());
}

// The window has no close button; the desktop's close must not hide it and
// leave the start-up waiting behind "Configuring Sound..." for good.
TEST_F(FrmSoundDevicesTest, ACloseFromTheDesktopIsQuit) {
  devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
  form->show();
  form->TimerStartUp_Timer();
  form->lstPlayerA.setListIndex(0);
  QCloseEvent close;
  // The desktop close goes through Quit, so the send throws. The event is left unaccepted, so the
  // window is still visible.
  EXPECT_THROW(QCoreApplication::sendEvent(form.get(), &close), platform::ProgramEnded);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(modFMod::Engine().DSP_GetSpectrum(), nullptr);
  EXPECT_FALSE(Started());
}

// Once the form has started, a close does not end the program and leaves AUTORUNSOUND as it was.
TEST_F(FrmSoundDevicesTest, ACloseAfterStartDJingChangesNothing) {
  devices.names = {QStringLiteral("Only Card")};
  SetGlobalSetting("SOUND", "AUTORUNSOUND", "True");
  form->TimerStartUp_Timer();
  ASSERT_TRUE(Started());
  QCloseEvent close;
  QCoreApplication::sendEvent(form.get(), &close);  // no Quit: the program goes on
  EXPECT_EQ(GlobalSetting("SOUND", "AUTORUNSOUND"), "True");
}

// Pressed and released pictures are 4 and 3 for Start DJing, and 2 and 1 for Player B's test; Quit
// also takes a press from button 2 and shows picture 6.
TEST_F(FrmSoundDevicesTest, PressLooks) {
  form->picStartDJing.MouseDown(1, 0, 0, 0);
  EXPECT_EQ(form->picStartDJing.Picture(), form->imgImages.ListImages(4).Picture);
  form->picStartDJing.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(form->picStartDJing.Picture(), form->imgImages.ListImages(3).Picture);
  form->picQuit.MouseDown(2, 0, 0, 0);
  EXPECT_EQ(form->picQuit.Picture(), form->imgImages.ListImages(6).Picture);
  form->picPlayerBTest.MouseDown(1, 0, 0, 0);
  EXPECT_EQ(form->picPlayerBTest.Picture(), form->imgImages.ListImages(2).Picture);
  form->picPlayerBTest.MouseUp(1, 0, 0, 0);
  EXPECT_EQ(form->picPlayerBTest.Picture(), form->imgImages.ListImages(1).Picture);
}

}  // namespace
}  // namespace audio_test
