// The sound-device window: before the main window opens, the DJ gives each
// output (deck 1 "Player A", deck 2 "Player B", the headphones) its sound
// device, can test each one with a short sound, sets the output levels and
// the master volume, and starts or quits. Starting stores the three choices
// in the sound device file; the start-up then puts the engines on them.
//
// With exactly one device the window selects it everywhere and, as the
// global setting AUTORUNSOUND says, asks whether to always use it, starts by
// itself, or waits.
#pragma once
#include <QWidget>
#include <array>

#include "audio/VolumeSteps.h"
#include "audio/modMixerControls.h"
#include "platform/ModalLoop.h"
#include "platform/Timer.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/pictures/ImageList.h"


namespace audio {
struct SoundOutput;
}

class frmSound : public QWidget {
 public:
  explicit frmSound(QWidget* parent = nullptr);
  ~frmSound() override;

  // Loads and shows the window modally; returns once Start DJing has
  // unloaded it. Quit and the no-device exits end the program instead.
  void ShowModal();

  // --- Controls -------------------------------------------------------------
  controls::PictureBox Picture1;  // the background; every other control lies on it
  controls::ListBox lstPlayerA, lstPlayerB, lstHeadPhones;
  controls::Label lblPlayerASel, lblPlayerBSel, lblHeadPhoneSel;
  controls::PictureBox picStartDJing, picQuit;
  controls::PictureBox picPlayerATest, picPlayerBTest, picTestHeadphone;
  controls::PictureBox picP1Vol, picP2Vol, picHPVol, picMasterVol;
  controls::Label lblP1VolPercen, lblP2VolPercen, lblHPVolPercen, lblMasterPercen;
  controls::Label Label5, Label3, lblRefresh, lblNoClose;
  pictures::ImageList imgImages, imgDeviceVol, imgMaster;
  platform::Timer TimerStartUp;  // 1 ms, runs once after the load
  platform::Timer TimerSound;    // 10 ms, ends finished test sounds

  // --- Load (frmSound.cpp), devices, start and quit (frmSoundDevices.cpp) -----
  void Form_Load();
  void Form_Unload();
  void TimerStartUp_Timer();
  void LoadDevices();
  void lstPlayerA_Click();
  void lstPlayerB_Click();
  void lstHeadPhones_Click();
  void picStartDJing_Click();
  void picQuit_Click();

  // --- Device test sound (frmSoundTest.cpp) -------------------------------------
  void picPlayerATest_Click();
  void picPlayerBTest_Click();
  void picTestHeadphone_Click();
  void TimerSound_Timer();

  // --- Volumes (frmSoundVolumes.cpp) ----------------------------------------------
  void LoadMasterVolume();
  void picP1Vol_MouseDown(int Button, int Shift, float X, float Y);
  void picP1Vol_MouseMove(int Button, int Shift, float X, float Y);
  void picP1Vol_MouseUp(int Button, int Shift, float X, float Y);
  void picP2Vol_MouseDown(int Button, int Shift, float X, float Y);
  void picP2Vol_MouseMove(int Button, int Shift, float X, float Y);
  void picP2Vol_MouseUp(int Button, int Shift, float X, float Y);
  void picHPVol_MouseDown(int Button, int Shift, float X, float Y);
  void picHPVol_MouseMove(int Button, int Shift, float X, float Y);
  void picHPVol_MouseUp(int Button, int Shift, float X, float Y);
  void picMasterVol_MouseDown(int Button, int Shift, float X, float Y);
  void picMasterVol_MouseMove(int Button, int Shift, float X, float Y);
  void picMasterVol_MouseUp(int Button, int Shift, float X, float Y);

 protected:
  // The window has no close button of its own; a close from the desktop
  // (the window manager's close, Alt+F4) is its Quit.
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the procedures of one output need: its row of the engine set and
  // its controls in this window.
  struct OutputSide {
    const audio::SoundOutput& output;
    controls::ListBox& list;
    controls::Label& selection;
    controls::PictureBox& knob;
    controls::Label& percent;
    controls::PictureBox& testButton;
    audio::OutputKnob steps;
    QString clickProcedure;
    QString choiceFailure;  // a device choice's failed initialisation
    QString testProcedure;
    QString testFailure;    // a test's failed initialisation
    QString knobProcedure;
  };
  // The dragging state of one knob.
  struct KnobDrag {
    qint16 dragging = 0;
    qint32 lastY = 0;
  };

  void layOut();
  void drawHeadings();
  void connectEvents();
  void chooseDevice(OutputSide& side);
  void testDevice(OutputSide& side);
  void endFinishedTest(OutputSide& side);
  void moveOutputKnob(OutputSide& side, KnobDrag& drag, float Y);
  void showOutputKnob(OutputSide& side, int volume, double level);
  void writeMasterToDevices();
  void showMasterLoaded();
  void unload();
  void closeMixer();

  std::array<OutputSide, 3> sides_;  // deck 1, deck 2, headphones
  KnobDrag p1Drag_, p2Drag_, hpDrag_, masterDrag_;
  qint32 hMixer_ = 0;
  modMixerControls::MIXERCONTROL waveOutControl_, speakersControl_;
  bool loaded_ = false;
  platform::ModalLoop modal_;
};
