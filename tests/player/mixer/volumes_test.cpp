// The volume panel: opened by the master-volume button, its tabs choosing
// the volume, the level label and knob dragged with real pointer events,
// the steps and labels of each volume, and the master volume on a fake
// mixer, with its failures.
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "player/mixer/FakeMixer.h"
#include "player/mixer/MasterVolume.h"
#include "player/mixer/MixerTest.h"
#include "player/mixer/Volumes.h"

namespace player_test {
namespace {

class VolumeTest : public MixerTest {
 protected:
  void SetUp() override {
    MixerTest::SetUp();
    mixer.devices.resize(1);
    mixer.devices[0].speakersValue = mixer.devices[0].waveOutValue = 32768;
    audio::setMixerDevices(&mixer);
    modVariables::iLoop = 1;
    LoadDeck(1);
    LoadDeck(2);
    // The drags let events run: the window's own ticks would come between
    // the test's steps as often as the machine's speed allows.
    HoldTheTicks(*frm);
    messages.clear();
  }
  void TearDown() override {
    audio::setMixerDevices(nullptr);
    MixerTest::TearDown();
  }

  controls::PictureBox& Panel() { return frm->picPLMenu()(100); }
  controls::Label& Level() { return frm->lblPlaylistInfo()(6); }
  int PanelPicture() { return Panel().Picture().Number(); }
  int KnobPicture() { return frm->picVolume(0).Picture().Number(); }
  void OpenPanel() {
    ClickAt(frm->picPLMenu()(93));
    ASSERT_TRUE(Panel().Visible());
  }
  void Tab(int index) { ClickAt(frm->lblPlaylistInfo()(index)); }
  // One drag on the level label: pressed at y 50, then moved by `moves`
  // (pixels, each one event).
  void DragLevel(std::initializer_list<double> moves, Qt::MouseButton button = Qt::LeftButton) {
    Press(Level(), {5, 50}, button);
    for (double y : moves) Drag(Level(), {5, y}, button);
    Release(Level(), {5, moves.size() ? *(moves.end() - 1) : 50}, button);
  }
  std::vector<QString> Critical() { return MessageTexts(); }

  FakeMixer mixer;
};

struct StepCase {
  int from;
  bool up;
  int to;
  const char* label;
  int knob;
};

TEST_F(VolumeTest, DeckFaderStepsThroughTheLevelLabel) {
  const StepCase cases[] = {
      {250, true, 255, "102%", 11}, {253, true, 255, "102%", 11}, {255, true, 255, "102%", 11},
      {7, false, 2, "1%", 1},       {4, false, 0, "0%", 1},       {0, false, 0, "0%", 1},
      {0, true, 5, "2%", 1},        {30, true, 35, "14%", 2},     {40, false, 35, "14%", 2},
  };
  OpenPanel();
  for (int deck : {1, 2}) {
    Tab(deck == 1 ? 8 : 9);
    EXPECT_EQ(PanelPicture(), deck == 1 ? 13 : 14);
    for (const StepCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "deck " << deck << " from " << c.from);
      qint16& fader = deck == 1 ? modVariables::iP1Fader : modVariables::iP2Fader;
      fader = qint16(c.from);
      // However far the pointer goes, one move is one step.
      DragLevel({c.up ? -500.0 : 900.0});
      EXPECT_EQ(fader, c.to);
      EXPECT_EQ(Volume(deck), c.to);
      EXPECT_EQ(Level().Caption(), QString::fromLatin1(c.label));
      EXPECT_EQ(KnobPicture(), c.knob);
    }
  }
}

TEST_F(VolumeTest, LoadShowsTensAndAMoveOnTheSamePlaceReappliesTheLaw) {
  OpenPanel();
  modVariables::iP1Fader = 255;
  Tab(8);
  EXPECT_EQ(Level().Caption(), "100%");
  EXPECT_EQ(KnobPicture(), 11);
  modVariables::iP1Fader = 12;
  Tab(8);
  EXPECT_EQ(Level().Caption(), "0%");
  EXPECT_EQ(KnobPicture(), 1);
  modVariables::iP1Fader = 13;
  Tab(8);
  EXPECT_EQ(KnobPicture(), 2);
  EXPECT_EQ(Events().filter(QStringLiteral("Load Player 1 Volume")).size(), 3);
  // The crossfader's law applies again on a move that changes nothing.
  Engine(1).SetVolume(Channel(1), 9);
  DragLevel({50});
  EXPECT_EQ(modVariables::iP1Fader, 13);
  EXPECT_EQ(Volume(1), 13);
}

TEST_F(VolumeTest, DeckStepKeepsTheCrossfadersShare) {
  OpenPanel();
  modVariables::iP1Fader = modVariables::iP2Fader = 255;
  CrossfadeTo(-102);  // +40: deck 2 lowered
  ASSERT_FLOAT_EQ(frm->iCrossFadePercent, 40);
  Tab(8);
  modVariables::iP1Fader = 200;
  DragLevel({0});
  EXPECT_EQ(Volume(1), 205);
  EXPECT_EQ(Volume(2), 153);
  CrossfadeTo(102);  // -40: deck 1 lowered
  DragLevel({0});
  EXPECT_EQ(Volume(1), 210 - 84);
  EXPECT_EQ(Volume(2), 255);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -40);
}

TEST_F(VolumeTest, HeadphonesStepOnTheirEngine) {
  const int stream = Engine(3).Stream_Open(frm->DeckP1.sFilename, 0, 0, 0);
  modVariables::lngHPChannel = Engine(3).Stream_PlayEx(sound::FSOUND_FREE, stream, 0, true);
  Engine(3).SetVolume(modVariables::lngHPChannel, 253);
  OpenPanel();
  Tab(10);
  EXPECT_EQ(PanelPicture(), 15);
  EXPECT_EQ(Level().Caption(), "100%");
  DragLevel({0});
  EXPECT_EQ(Engine(3).GetVolume(modVariables::lngHPChannel), 255);
  EXPECT_EQ(modVariables::iHPVolume, 255);
  DragLevel({60, 70, 80});
  EXPECT_EQ(Engine(3).GetVolume(modVariables::lngHPChannel), 240);
  EXPECT_EQ(Level().Caption(), "96%");
  Engine(3).Stream_Close(stream);
  modVariables::lngHPChannel = 0;
}

TEST_F(VolumeTest, DragsNeedTheirStartAndAChosenVolume) {
  OpenPanel();
  Tab(8);
  modVariables::iP1Fader = 100;
  // No drag on: a move changes nothing.
  Drag(Level(), {5, 0}, Qt::NoButton);
  EXPECT_EQ(modVariables::iP1Fader, 100);
  // The knob starts a drag for the left button only; the label for any.
  controls::PictureBox& knob = frm->picVolume(0);
  Press(knob, {5, 50}, Qt::RightButton);
  Drag(knob, {5, 0}, Qt::RightButton);
  Release(knob, {5, 0}, Qt::RightButton);
  EXPECT_EQ(modVariables::iP1Fader, 100);
  Press(knob, {5, 50});
  Drag(knob, {5, 0});
  Release(knob, {5, 0});
  EXPECT_EQ(modVariables::iP1Fader, 105);
  DragLevel({0}, Qt::RightButton);
  EXPECT_EQ(modVariables::iP1Fader, 110);
  // A click on the label only starts and ends a drag.
  ClickAt(Level());
  EXPECT_EQ(modVariables::iP1Fader, 110);
  // With no volume chosen the panel's drag changes nothing.
  Panel().setPicture(frm->imgVolume.ListImages(3).Picture);
  DragLevel({0, -10});
  EXPECT_EQ(modVariables::iP1Fader, 110);
}

TEST_F(VolumeTest, MasterButtonOpensOnMasterAndClosesWithoutTheMixer) {
  mixer.devices[0].speakersValue = 32768;
  OpenPanel();
  EXPECT_EQ(PanelPicture(), 12);
  EXPECT_EQ(KnobPicture(), 6);
  EXPECT_EQ(Level().Caption(), "50%");
  Tab(9);
  const int opened = mixer.opened;
  ClickAt(frm->picPLMenu()(93));
  EXPECT_FALSE(Panel().Visible());
  EXPECT_EQ(mixer.opened, opened);
  mixer.devices[0].speakersValue = 65535;
  OpenPanel();
  EXPECT_EQ(PanelPicture(), 12);
  EXPECT_EQ(KnobPicture(), 11);
  EXPECT_EQ(Level().Caption(), "100%");
  // The wave-out line is brought to the master value.
  EXPECT_EQ(mixer.devices[0].waveOutValue, 65535);

  // While an Auto-Fade runs the button only says so.
  frm->bAutoFade = true;
  ClickAt(frm->picPLMenu()(93));
  EXPECT_TRUE(Panel().Visible());
  EXPECT_EQ(Critical().back(),
            "Auto-Fade is activated!  Please wait until Auto-Fade is complete before adjusting volumes!");
  frm->bAutoFade = false;
}

// The opened panel leaves the ticker's window free, so a message that comes
// while the DJ sets a volume is read whole.
TEST_F(VolumeTest, ThePanelOpensClearOfTheTickersWindow) {
  frm->show();
  OpenPanel();
  const QRect panel(Panel().mapTo(frm, QPoint(0, 0)), Panel().size());
  controls::PictureBox& window = frm->picMessHolder();
  const QRect ticker(window.mapTo(frm, QPoint(0, 0)), window.size());
  EXPECT_FALSE(panel.intersects(ticker)) << "panel " << panel.top() << ".." << panel.bottom() << ", ticker "
                                         << ticker.top() << ".." << ticker.bottom();
  EXPECT_TRUE(frm->rect().contains(panel));
}

struct MasterCase {
  int from;
  bool up;
  int to;
  const char* label;
};

TEST_F(VolumeTest, MasterStepsAndLabels) {
  const MasterCase cases[] = {
      {64535, true, 65535, "100%"}, {64536, true, 65535, "100%"}, {999, false, 0, "0%"},
      {1000, false, 0, "0%"},       {0, true, 1000, "2%"},        {8476, true, 9476, "15%"},
      {-1, true, 999, "2%"},        {-1, false, 0, "0%"},
  };
  OpenPanel();
  for (const MasterCase& c : cases) {
    SCOPED_TRACE(c.from);
    modVariables::lngMasterVolume = c.from;
    DragLevel({c.up ? 49.0 : 51.0});  // a pixel: one step
    EXPECT_EQ(modVariables::lngMasterVolume, c.to);
    EXPECT_EQ(Level().Caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(mixer.devices[0].speakersValue, c.to);
    EXPECT_EQ(mixer.devices[0].waveOutValue, c.to);
  }
}

// On the panel the master turns one step for each move, however far the
// pointer went, as the decks' and the headphones' volumes do.
TEST_F(VolumeTest, MasterStepsOncePerMove) {
  OpenPanel();
  modVariables::lngMasterVolume = 20000;
  DragLevel({40, 10});  // 10 and 30 pixels up
  EXPECT_EQ(modVariables::lngMasterVolume, 22000);
  DragLevel({90});  // 40 pixels down
  EXPECT_EQ(modVariables::lngMasterVolume, 21000);
  EXPECT_EQ(mixer.devices[0].speakersValue, 21000);
}

// Each device is written with its own controls; a device without a
// speakers control is not written, is reported, and ends the drag.
TEST_F(VolumeTest, MasterStepWritesEachDeviceWithItsOwnControls) {
  mixer.devices.resize(3);
  mixer.devices[1].speakers = false;
  modVariables::iLoop = 3;
  OpenPanel();
  modVariables::lngMasterVolume = 20000;
  Press(Level(), {5, 50});
  Drag(Level(), {5, 49});
  EXPECT_EQ(mixer.devices[0].speakersValue, 21000);
  EXPECT_EQ(mixer.devices[2].speakersValue, 21000);
  EXPECT_EQ(mixer.devices[2].waveOutValue, 21000);
  EXPECT_EQ(mixer.devices[1].waveOutValue, 21000);
  for (const auto& [id, value] : mixer.devices[2].writes) EXPECT_TRUE(id == 21 || id == 22) << id;
  EXPECT_EQ(Critical(), std::vector<QString>{"Volume set didn't succeed: 1"});
  // The drag is over: the next move does nothing until a new press.
  Drag(Level(), {5, -50});
  EXPECT_EQ(modVariables::lngMasterVolume, 21000);
  Release(Level(), {5, -50});
}

TEST_F(VolumeTest, MasterLoadFailures) {
  // Neither control: the message twice, the old value shown.
  mixer.devices[0].speakers = mixer.devices[0].waveOut = false;
  modVariables::lngMasterVolume = 13106;
  OpenPanel();
  EXPECT_EQ(Critical(), (std::vector<QString>{"No sound devices found!", "No sound devices found!"}));
  EXPECT_EQ(KnobPicture(), 3);
  EXPECT_TRUE(mixer.devices[0].writes.empty());
  ClickAt(frm->picPLMenu()(93));

  // The read fails: -1, nothing shown or set.
  messages.clear();
  mixer.devices[0].speakers = mixer.devices[0].waveOut = true;
  mixer.devices[0].readFails = true;
  player::mixer::ShowVolume(*frm, 4, QStringLiteral("40%"));
  OpenPanel();
  EXPECT_EQ(modVariables::lngMasterVolume, -1);
  EXPECT_EQ(KnobPicture(), 4);
  EXPECT_TRUE(mixer.devices[0].writes.empty());
  ClickAt(frm->picPLMenu()(93));

  // No mixer opens: the message, and the panel still opens.
  mixer.opens = false;
  OpenPanel();
  EXPECT_EQ(Critical().back(), "Couldn't open the mixer please check if a audio mixer is installed then retry.");
}

// A load that finds neither control this time (the lines did not answer the
// look-up) shows the master value as it stands and sends it again with the
// wave-out control the last load found.
TEST_F(VolumeTest, ALoadFindingNoControlResendsTheValueWithTheLastWaveOutControl) {
  OpenPanel();
  DragLevel({49});  // a step up from 32768
  ClickAt(frm->picPLMenu()(93));
  mixer.devices[0].lookupFails = true;
  mixer.devices[0].waveOutValue = 1000;  // changed behind the player's back
  mixer.devices[0].writes.clear();
  messages.clear();
  OpenPanel();
  EXPECT_EQ(Critical(), (std::vector<QString>{"No sound devices found!", "No sound devices found!"}));
  using Writes = std::vector<std::pair<quint32, qint32>>;
  EXPECT_EQ(mixer.devices[0].writes, (Writes{{FakeMixer::WaveOutId(0), 33768}}));
  EXPECT_EQ(Level().Caption(), "50%");
}

// One master value, shown alike by the sound-device window and the volume
// panel; a drag in either window turns it a step for each move, however far
// the pointer went. (Without a mixer the sound-device window says so and
// shows nothing: tests/audio/frmsound_volumes_test.cpp.)
TEST_F(VolumeTest, OneMasterValueShownAlikeInBothWindows) {
  struct Case {
    const char* name;
    bool mixer;
    const char* loaded;   // both windows, as loaded
    const char* dragged;  // after ten moves up in the sound window, one move of 10 pixels down on the panel
  };
  const Case cases[] = {{"with a mixer at 45000", true, "70%", "80%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer.devices.assign(c.mixer ? 1 : 0, FakeMixer::Device{});
    if (c.mixer) mixer.devices[0].speakersValue = 45000;
    modVariables::lngMasterVolume = 0;
    frmSound sound;
    sound.LoadMasterVolume();  // as the window's start-up loads it
    OpenPanel();
    EXPECT_EQ(Level().Caption(), QString::fromLatin1(c.loaded));
    EXPECT_EQ(sound.lblMasterPercen.Caption(), QString::fromLatin1(c.loaded));
    EXPECT_EQ(KnobPicture(), sound.picMasterVol.Picture().Number());

    Press(sound.picMasterVol, {5, 60});
    for (int y = 59; y >= 50; --y) Drag(sound.picMasterVol, {5, double(y)});
    Release(sound.picMasterVol, {5, 50});
    const qint32 raised = modVariables::lngMasterVolume;
    EXPECT_EQ(raised, c.mixer ? 55000 : 10000);
    DragLevel({60});
    EXPECT_EQ(modVariables::lngMasterVolume, raised - 1000);

    ClickAt(frm->picPLMenu()(93));
    OpenPanel();
    sound.LoadMasterVolume();
    EXPECT_EQ(Level().Caption(), QString::fromLatin1(c.dragged));
    EXPECT_EQ(sound.lblMasterPercen.Caption(), QString::fromLatin1(c.dragged));
    ClickAt(frm->picPLMenu()(93));
  }
}

// Switching the list page closes every pop-up over the lists, the volume
// panel among them.
TEST_F(VolumeTest, APageSwitchClosesThePanel) {
  OpenPanel();
  ClickAt(frm->picPLMenu()(145));
  EXPECT_FALSE(Panel().Visible());
}

}  // namespace
}  // namespace player_test
