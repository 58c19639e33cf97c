// The sound-device window's device choice: the start-up tick with its
// single-device auto-run, the device lists, the trial initialisations, and
// Start DJing and Quit.
#include <cmath>

#include "audio/Engines.h"
#include "audio/SoundDevices.h"
#include "audio/SoundOutputs.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/frmLoading.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"

using platform::dialogs;

namespace {

// The object name every Trap in this file is given alongside its procedure name.
const QString kObject = QStringLiteral("frmSound");

// A freshly initialised engine plays its channels at full volume.
constexpr int kFreshChannelVolume = 255;

// A missing key reads as "False", so a first start that finds a single device asks the DJ whether
// to auto-run.
QString readAutoRun() {
  return modINIMod::ReadINI(QStringLiteral("SOUND"), QStringLiteral("AUTORUNSOUND"), QStringLiteral("False"),
                            frame::GlobalSettingsFile());
}

void writeAutoRun(const QString& value) {
  modINIMod::WriteINI(QStringLiteral("SOUND"), QStringLiteral("AUTORUNSOUND"), value, frame::GlobalSettingsFile());
}

}  // namespace

void frmSound::TimerStartUp_Timer() {
  frame::Trap t{kObject, QStringLiteral("TimerStartUp_Timer")};
  // Disabled first so that the start-up work runs on one tick only.
  t.step([&] { TimerStartUp.setEnabled(false); });
  // The lists are cleared before loading so that a repeated load cannot list a device twice.
  t.step([&] {
    lstHeadPhones.Clear();
    lstPlayerA.Clear();
    lstPlayerB.Clear();
  });
  t.step([&] { LoadDevices(); });
  t.step([&] {
    // All three lists get the same names, so the headphone list's count stands for all of them.
    if (lstHeadPhones.ListCount() != 0) return;
    dialogs().MsgBox(QStringLiteral("No sound devices found!\r\nExiting!"), platform::vbOKOnly | platform::vbCritical,
                     QStringLiteral("No sound"));
    // Reset so that the next start does not try to auto-run with no device.
    writeAutoRun(QStringLiteral("False"));
    dialogs().EndProgram();
  });
  t.step([&] { LoadMasterVolume(); });
  if (t.left()) return;

  // Auto-run needs exactly one device in each list; with two or more, the setting goes back to
  // "False" and the DJ chooses.
  if (lstHeadPhones.ListCount() != 1 || lstPlayerA.ListCount() != 1 || lstPlayerB.ListCount() != 1) {
    t.step([&] { writeAutoRun(QStringLiteral("False")); });
    return;
  }
  t.step([&] { lstHeadPhones.setListIndex(0); });
  t.step([&] { lstPlayerA.setListIndex(0); });
  t.step([&] { lstPlayerB.setListIndex(0); });
  QString autoRun;
  t.step([&] { autoRun = readAutoRun(); });
  if (t.left()) return;
  // "False": ask, then a Yes stores "True" and starts, and a No stores "No". "No": stay and wait.
  // Any other value, such as "True": start at once.
  if (autoRun == QLatin1String("False")) {
    const int answer = dialogs().MsgBox(
        QStringLiteral("There was only 1 sound device found and selected.\r\n"
                       "Would you like to use this device every time Velmora starts?"),
        platform::vbYesNo | platform::vbInformation, QStringLiteral("Use sound"));
    if (answer == platform::vbYes) {
      dialogs().MsgBox(QStringLiteral("To disable Auto-Run goto 'Startup' in 'Config Options'"), platform::vbOKOnly,
                       QStringLiteral("Auto Run"));
      t.step([&] { writeAutoRun(QStringLiteral("True")); });
      t.step([&] { picStartDJing_Click(); });
    } else {
      t.step([&] { writeAutoRun(QStringLiteral("No")); });
    }
  } else if (autoRun == QLatin1String("No")) {
    t.step([&] { writeAutoRun(QStringLiteral("No")); });
  } else {
    t.step([&] { picStartDJing_Click(); });
  }
}

void frmSound::LoadDevices() {
  frame::Trap t{kObject, QStringLiteral("LoadDevices")};
  QStringList names;
  t.step([&] { names = audio::soundDevices().Names(); });
  for (const QString& name : names) {
    // Each entry shows its own device's name, "" when it has none: never the
    // name of the device listed before it, which would name the wrong card.
    lstPlayerA.AddItem(name);
    lstPlayerB.AddItem(name);
    lstHeadPhones.AddItem(name);
    // iLoop counts the listed devices; writeMasterToDevices later loops over this many mixer
    // device numbers.
    ++modVariables::iLoop;
  }
  if (modVariables::iLoop == 0) {
    dialogs().MsgBox(QStringLiteral("There wasn't any sound devices found on this system.  "
                                    "Velmora needs sound devices to play music!"),
                     platform::vbOKOnly | platform::vbCritical, QStringLiteral("Cannot continue"));
    dialogs().EndProgram();
  }
}

void frmSound::lstPlayerA_Click() { chooseDevice(sides_[0]); }
void frmSound::lstPlayerB_Click() { chooseDevice(sides_[1]); }
void frmSound::lstHeadPhones_Click() { chooseDevice(sides_[2]); }

// A trial initialisation of the output's engine on the chosen device, so
// that the DJ can test it and set its level.
void frmSound::chooseDevice(OutputSide& side) {
  frame::Trap t{kObject, side.clickProcedure};
  const audio::SoundOutput& output = side.output;
  sound::SoundEngine& engine = output.engine();
  t.step([&] { audio::CloseOutputStream(output); });
  t.step([&] { engine.Close(); });
  t.step([&] { side.selection.setCaption(QStringLiteral("Sel: ") + side.list.Text()); });
  // List row 0 is driver 1, so the driver number is the row plus one, the same number that Start
  // DJing stores.
  t.step([&] { audio::soundDevices().SelectDriver(engine, side.list.ListIndex() + 1); });
  bool running = false;
  t.step([&] { running = engine.Init(44100, 32, sound::FSOUND_INIT_GLOBALFOCUS); });
  if (t.left()) return;
  if (!running) {
    dialogs().MsgBox(side.choiceFailure + "\r\n" + output.errorText(engine.GetError()));
    return;
  }
  t.step([&] {
    // The output's channel was cleared above; a fresh engine plays at full volume.
    const int volume = output.channel != 0 ? engine.GetVolume(output.channel) : kFreshChannelVolume;
    showOutputKnob(side, volume, std::nearbyint(volume / 25.0));
    output.volume = qint16(volume);
    // The fader is written only when the output has one.
    if (output.fader) *output.fader = qint16(volume);
  });
  t.step([&] { picMasterVol.setFocus(); });
}

void frmSound::picStartDJing_Click() {
  frame::Trap t{kObject, QStringLiteral("picStartDJing_Click")};
  const std::pair<controls::ListBox*, QString> required[] = {
      {&lstPlayerA, QStringLiteral("You need to select a sound device for Player A!")},
      {&lstPlayerB, QStringLiteral("You need to select a sound device for Player B!")},
      {&lstHeadPhones, QStringLiteral("You need to select a sound device for Headphones!")}};
  for (const auto& [list, message] : required) {
    // ListIndex is -1 while nothing is chosen; the first unchosen output, in the order deck 1,
    // deck 2, headphones, gets the message and the focus.
    if (list->ListIndex() >= 0) continue;
    dialogs().MsgBox(message, platform::vbOKOnly | platform::vbCritical, QStringLiteral("Error"));
    list->setFocus();
    return;
  }
  // Any test stream is closed first, then the choices are stored, and only after that are the
  // engines closed.
  for (const OutputSide& side : sides_) t.step([&] { audio::CloseOutputStream(side.output); });
  const QString file = frame::SoundConfigFile();
  for (const OutputSide& side : sides_) {
    t.step([&] {
      // Each output writes its device number (row + 1) and its device name under its own keys in
      // the sound device file.
      modINIMod::WriteINI(QStringLiteral("SoundDevices"), side.output.deviceKey,
                          QString::number(side.list.ListIndex() + 1), file);
    });
    t.step([&] { modINIMod::WriteINI(QStringLiteral("SoundDevices"), side.output.nameKey, side.list.Text(), file); });
  }
  for (const OutputSide& side : sides_) t.step([&] { side.output.engine().Close(); });
  t.step([&] { unload(); });
  t.step([&] { platform::DoEvents(); });
  // The loading window is shown only after this window has unloaded; DoEvents on each side lets
  // pending events run in between.
  t.step([&] { frame::frmLoading::Instance().show(); });
  t.step([&] { platform::DoEvents(); });
}

void frmSound::picQuit_Click() {
  frame::Trap t{kObject, QStringLiteral("picQuit_Click")};
  // Every engine is closed before the program ends, whatever a trial choice or a test left open.
  for (const OutputSide& side : sides_) t.step([&] { side.output.engine().Close(); });
  dialogs().EndProgram();
}
