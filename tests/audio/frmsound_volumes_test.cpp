// The volume knobs of the sound-device window and the master volume.
#include <memory>

#include "AudioTest.h"
#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "frame/startup/frmLoading.h"

namespace audio_test {
namespace {

// Tests cover the output volume knobs and the master knob, driven by mouse press, move and release
// events. Only the two cards are set up at first; Load builds the form later, so a test can first
// shape the fake mixers that the load reads. Checks look at the modVariables levels, the
// percentage captions, the knob pictures and the control writes each fake mixer device records.
class VolumesTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    devices.names = {QStringLiteral("Card A"), QStringLiteral("Card B")};
  }
  void TearDown() override {
    form.reset();
    frame::frmLoading::Unload();
    AudioTest::TearDown();
  }
  void Load() {
    form = std::make_unique<frmSound>();
    form->Form_Load();
    form->TimerStartUp_Timer();
  }
  // One press, `moves` move events each `dy` twips further, and the release.
  void DragMaster(int moves, float dy) {
    float y = 500;
    form->picMasterVol_MouseDown(1, 0, 0, y);
    for (int i = 0; i < moves; ++i) form->picMasterVol_MouseMove(1, 0, 0, y += dy);
    form->picMasterVol_MouseUp(1, 0, 0, y);
  }

  std::unique_ptr<frmSound> form;
};

TEST_F(VolumesTest, OutputKnobStepsTheTestSoundsChannel) {
  Load();
  form->lstPlayerA.setListIndex(0);
  modVariables::iP1Volume = 100;
  form->picPlayerATest_Click();
  const qint32 channel = modVariables::lngP1Channel;
  ASSERT_NE(channel, 0);

  // Moving from 400.4 to 300 is one Up step of 5, from 100 to 105, and the fader follows. The
  // caption shows the level from before the step, "40%". A second move to the same y is Still, so
  // the volume stays the same while the caption now shows 105 as "42%". After the release, moves
  // change nothing.
  form->picP1Vol_MouseDown(2, 0, 0, 400.4f);  // any button drags
  form->picP1Vol_MouseMove(2, 0, 0, 300);     // up, however far
  EXPECT_EQ(modFMod::Engine().GetVolume(channel), 105);
  EXPECT_EQ(modVariables::iP1Volume, 105);
  EXPECT_EQ(modVariables::iP1Fader, 105);
  EXPECT_EQ(form->lblP1VolPercen.Caption(), "40%");
  EXPECT_EQ(form->picP1Vol.Picture(), form->imgDeviceVol.ListImages(5).Picture);
  form->picP1Vol_MouseMove(2, 0, 0, 300);  // same place: redrawn, unchanged
  EXPECT_EQ(modVariables::iP1Volume, 105);
  EXPECT_EQ(form->lblP1VolPercen.Caption(), "42%");
  form->picP1Vol_MouseUp(2, 0, 0, 300);
  form->picP1Vol_MouseMove(0, 0, 0, 900);  // not dragging
  EXPECT_EQ(modVariables::iP1Volume, 105);
}

// The headphones start at 255. Three downward moves take 5 each, reaching 240, and one upward move
// from there goes straight to 255. On deck 2, 249 steps up to 254, and the fader follows.
TEST_F(VolumesTest, OutputKnobWithoutATestSoundStepsTheKeptLevel) {
  Load();
  form->lstHeadPhones.setListIndex(0);
  ASSERT_EQ(modVariables::iHPVolume, 255);
  form->picHPVol_MouseDown(1, 0, 0, 0);
  for (int y = 1; y <= 3; ++y) form->picHPVol_MouseMove(1, 0, 0, float(y * 10));
  EXPECT_EQ(modVariables::iHPVolume, 240);
  EXPECT_EQ(form->lblHPVolPercen.Caption(), "100%");
  form->picHPVol_MouseMove(1, 0, 0, 0);
  EXPECT_EQ(modVariables::iHPVolume, 255) << "240 up: level 10 goes to full";

  form->lstPlayerB.setListIndex(1);
  modVariables::iP2Volume = 249;
  form->picP2Vol_MouseDown(1, 0, 0, 100);
  form->picP2Vol_MouseMove(1, 0, 0, 50);
  EXPECT_EQ(modVariables::iP2Volume, 254);
  EXPECT_EQ(modVariables::iP2Fader, 254);
}

// The master takes the speakers value, 32768, which shows as picture 6 and "50%" at load. The
// wave-out control is set to the same value. One mixer handle stays open until Start DJing closes
// it.
TEST_F(VolumesTest, MasterStartsFromTheSpeakersVolume) {
  mixers.devices = {{.speakersValue = 32768, .waveOutValue = 1000}};
  Load();
  EXPECT_EQ(modVariables::lngMasterVolume, 32768);
  EXPECT_EQ(form->picMasterVol.Picture(), form->imgMaster.ListImages(6).Picture);
  EXPECT_EQ(form->lblMasterPercen.Caption(), "50%");
  EXPECT_EQ(mixers.devices[0].waveOutValue, 32768) << "wave-out made equal to the master";
  EXPECT_EQ(mixers.open.size(), 1u);

  for (controls::ListBox* list : {&form->lstPlayerA, &form->lstPlayerB, &form->lstHeadPhones}) list->setListIndex(0);
  form->picStartDJing_Click();
  EXPECT_TRUE(mixers.open.empty()) << "the window closes its mixer handle";
}

TEST_F(VolumesTest, MasterDragWritesEveryDeviceThroughTheControlsFoundAtLoad) {
  mixers.devices = {{.speakersValue = 32768}, {.waveOut = false}};
  Load();
  mixers.devices[0].writes.clear();
  // One upward move: 32768 plus 1000 gives 33768. Device 0 records controls 1 and 2, and device 1,
  // which has no wave-out control, records only control 2.
  DragMaster(1, -15);
  EXPECT_EQ(modVariables::lngMasterVolume, 33768);
  EXPECT_EQ(form->lblMasterPercen.Caption(), "50%") << "the level before the step";
  EXPECT_EQ(form->picMasterVol.Picture(), form->imgMaster.ListImages(6).Picture);
  using Writes = std::vector<std::pair<quint32, qint32>>;
  EXPECT_EQ(mixers.devices[0].writes, (Writes{{1, 33768}, {2, 33768}}));
  EXPECT_EQ(mixers.devices[1].writes, (Writes{{2, 33768}}));

  // Forty downward moves take the master below zero, where it stops at 0, showing picture 1.
  DragMaster(40, 3);
  EXPECT_EQ(modVariables::lngMasterVolume, 0);
  EXPECT_EQ(mixers.devices[1].speakersValue, 0);
  EXPECT_EQ(form->picMasterVol.Picture(), form->imgMaster.ListImages(1).Picture);
}

// Device 0 has no wave-out control, so no device gets one sent; a device
// without the speakers control refuses the one found on device 0.
TEST_F(VolumesTest, MasterDragSendsNoControlDevice0LacksAndReportsADeviceWithoutIt) {
  // Device 0's missing wave-out control gives a box at load. The first move goes from 20000 to
  // 21000. Device 1 refuses the write and the box it raises ends the drag, so the move to 70 does
  // nothing.
  mixers.devices = {{.waveOut = false, .speakersValue = 20000}, {.speakers = false}};
  dialogs.ExpectMsgBox("No sound devices found!");
  Load();
  dialogs.ExpectMsgBox("Volume change didn't happen on device: 1");
  form->picMasterVol_MouseDown(1, 0, 0, 100);
  form->picMasterVol_MouseMove(1, 0, 0, 85);
  form->picMasterVol_MouseMove(1, 0, 0, 70);  // the drag has ended
  EXPECT_EQ(modVariables::lngMasterVolume, 21000);
  using Writes = std::vector<std::pair<quint32, qint32>>;
  EXPECT_EQ(mixers.devices[0].writes, (Writes{{2, 21000}}));
  EXPECT_TRUE(mixers.devices[1].writes.empty());
}

TEST_F(VolumesTest, ADeviceRefusingTheVolumeEndsTheDrag) {
  // The refusal on device 1 still leaves device 0 written with the new level, 11000.
  mixers.devices = {{.speakersValue = 10000}, {.refuses = true}};
  Load();
  dialogs.ExpectMsgBox("Volume change didn't happen on device: 1");
  form->picMasterVol_MouseDown(1, 0, 0, 100);
  form->picMasterVol_MouseMove(1, 0, 0, 85);
  form->picMasterVol_MouseMove(1, 0, 0, 70);  // the drag has ended
  EXPECT_EQ(modVariables::lngMasterVolume, 11000);
  EXPECT_EQ(mixers.devices[0].speakersValue, 11000) << "the other devices are still written";
}

TEST_F(VolumesTest, WithoutAMixerTheWindowSaysSoAndTheMasterKnobChangesNothing) {
  mixers.devices.clear();
  modVariables::lngMasterVolume = 45000;
  dialogs.ExpectMsgBox("Couldn't open the mixer please check if a audio mixer is installed then retry.");
  // Without a mixer, the master caption and picture show 0 even though lngMasterVolume holds
  // 45000.
  Load();
  EXPECT_EQ(form->lblMasterPercen.Caption(), "0%");
  EXPECT_EQ(form->picMasterVol.Picture(), form->imgMaster.ListImages(1).Picture);
}

// One move event is one step of 1000, however far the pointer went; the
// knob shows the level from before the step.
TEST_F(VolumesTest, TheMasterTurnsOneStepAnEvent) {
  mixers.devices.clear();
  dialogs.ExpectMsgBox("Couldn't open the mixer please check if a audio mixer is installed then retry.");
  Load();
  struct Case {
    int events;
    float twips;  // each event's travel, up (negative) or down
    qint32 from, to;
    const char* label;
    int picture;
  };
  // For example, 30 moves up take 0 to 30000 with the caption at 29000, "44%". Three moves down
  // take 40000 to 37000, showing 38000 as "58%". Going up from 64600 stops at 65535, showing
  // "99%". Two moves of no travel leave 5000 at "8%".
  const Case cases[] = {{1, -450, 0, 1000, "0%", 1},          {30, -15, 0, 30000, "44%", 5},
                        {3, 150, 40000, 37000, "58%", 7},     {1, 1500, 40000, 39000, "61%", 7},
                        {1, -15, 64600, 65535, "99%", 11},    {1, 15, 700, 0, "1%", 1},
                        {2, 0, 5000, 5000, "8%", 2}};
  // Every case starts over from a directly set level on the same form.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.events) + " x " + std::to_string(c.twips));
    modVariables::lngMasterVolume = c.from;
    DragMaster(c.events, c.twips);
    EXPECT_EQ(modVariables::lngMasterVolume, c.to);
    EXPECT_EQ(form->lblMasterPercen.Caption(), c.label);
    EXPECT_EQ(form->picMasterVol.Picture(), form->imgMaster.ListImages(c.picture).Picture);
  }
}

// A device with neither control gives two boxes at load. The second load, with opening set to
// fail, shows the open-failure box.
TEST_F(VolumesTest, MixerFailuresAtLoad) {
  mixers.devices = {{.speakers = false, .waveOut = false}};
  dialogs.ExpectMsgBox("No sound devices found!");
  dialogs.ExpectMsgBox("No sound devices found!");
  Load();
  EXPECT_EQ(form->lblMasterPercen.Caption(), "0%");
  form.reset();

  mixers.opens = false;
  dialogs.ExpectMsgBox("Couldn't open the mixer please check if a audio mixer is installed then retry.");
  Load();
}

}  // namespace
}  // namespace audio_test
