// The device test sound: a test button re-initialises its output's engine on
// the chosen device and plays "testdevice.wav" from the program folder at the
// output's level; the sound timer closes each test when it has played out.
#include <QFileInfo>

#include "audio/SoundDevices.h"
#include "audio/SoundOutputs.h"
#include "audio/frmSound.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Folders.h"
#include "platform/sound/SoundEngine.h"

void frmSound::picPlayerATest_Click() { testDevice(sides_[0]); }
void frmSound::picPlayerBTest_Click() { testDevice(sides_[1]); }
void frmSound::picTestHeadphone_Click() { testDevice(sides_[2]); }

void frmSound::testDevice(OutputSide& side) {
  frame::Trap t{QStringLiteral("frmSound"), side.testProcedure};
  if (side.selection.Caption() == QLatin1String("Sel:")) return;  // no device chosen yet
  const audio::SoundOutput& output = side.output;
  sound::SoundEngine& engine = output.engine();
  t.step([&] {
    engine.Close();  // a test still playing stops with it
    output.stream = 0;
    output.channel = 0;
  });
  t.step([&] { audio::soundDevices().SelectDriver(engine, side.list.ListIndex() + 1); });
  t.step([&] { platform::DoEvents(); });
  bool running = false;
  t.step([&] { running = engine.Init(44100, 32, sound::FSOUND_INIT_GLOBALFOCUS); });
  if (t.left()) return;
  if (!running) {
    platform::dialogs().MsgBox(side.testFailure + "\r\n" + output.errorText(engine.GetError()));
    return;
  }
  const QString path = platform::ProgramFolder() + QStringLiteral("testdevice.wav");
  if (!QFileInfo(path).isFile()) {
    platform::dialogs().MsgBox(QStringLiteral("Test Device Sound not found! 'testdevice.wav'"));
    return;
  }
  t.step([&] { output.stream = engine.Stream_Open(path, sound::FSOUND_NORMAL | sound::FSOUND_PROGRAMSOUND, 0, 0); });
  t.step([&] {
    if (output.stream == 0) return;
    output.channel = engine.Stream_Play(sound::FSOUND_FREE, output.stream);
    engine.SetVolume(output.channel, output.volume);
  });
}

void frmSound::TimerSound_Timer() {
  for (OutputSide& side : sides_) endFinishedTest(side);
}

void frmSound::endFinishedTest(OutputSide& side) {
  frame::Trap t{QStringLiteral("frmSound"), QStringLiteral("TimerSound_Timer")};
  const audio::SoundOutput& output = side.output;
  if (output.stream == 0) return;
  t.step([&] {
    sound::SoundEngine& engine = output.engine();
    if (engine.Stream_GetTime(output.stream) == engine.Stream_GetLengthMs(output.stream) &&
        side.list.ListIndex() >= 0)
      audio::CloseOutputStream(output);
  });
}
