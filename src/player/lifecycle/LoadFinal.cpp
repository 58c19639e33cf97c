// The end of the load: the organiser's moves cut short followed, the
// start-up scan a new profile asks for, the loading window closed, the
// start-up flag cleared, the decks' levels and knobs, the buffered start-up
// events in the event list, and the window shown. From the loading
// window's close on these steps run even after the DJ answered Abort
// earlier in the load: a load left with bStartup set would keep every timer
// idle for the whole run.
#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/frmLoading.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/library/StartupScan.h"
#include "player/displays/Meters.h"
#include "player/lifecycle/Load.h"
#include "player/mixer/Crossfade.h"
#include "player/mixer/Pitch.h"
#include "player/organiser/MoveReplay.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"

namespace player::load {
namespace {

// The meters' overlays: the mask and the skin copied over each meter, the
// empty frame they show until the first fast tick.
void DrawMeterOverlays(frmPlayer& frm) {
  for (int deck : {1, 2}) displays::DrawMeterFrame(frm, deck);
}

}  // namespace

void FinalStage(frmPlayer& frm, frame::Trap& t) {
  // The songs a move cut short had moved, into the lists just loaded.
  t.step([&] { organiser::ReplayMoveRecord(frm); });
  QString scan;
  t.step([&] {
    scan = modINIMod::ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SCANFORNEW"), QStringLiteral("False"),
                              frame::ProfileSettingsFile());
  });
  if (scan == u"True") {
    t.step([] { modErrorHandling::LogEvent(QStringLiteral("Scanning for new songs")); });
    t.step([] { Status(QStringLiteral("Scanning for new songs...")); });
    t.step([] {
      frame::frmLoading::Instance().lblProfile->setCaption(
          QStringLiteral("Startup scans are only done when new profiles are created."));
      platform::DoEvents();
    });
    t.step([&] { library::StartupScanForFiles(frm); });
  }
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Init loading completed. Showing Interface.")); });
  t.step([] { Status(QStringLiteral("Showing Velmora!")); });
  t.step([] { Progress(10); });

  frame::Trap finish{QStringLiteral("frmPlayer"), QStringLiteral("Form_Load")};
  finish.step([] { frame::frmLoading::Unload(); });
  finish.step([] { Pause(1000); });
  frm.bStartup = false;
  finish.step([&] {
    frm.progPlayerVolumes(0).setValue(modVariables::iP1Volume);
    frm.progPlayerVolumes(1).setValue(modVariables::iP2Volume);
  });
  finish.step([&] {
    frm.iP1PitchY = frm.iP2PitchY = 44100;
    mixer::PitchMove(frm, 0, 0, static_cast<float>(std::nearbyint(frm.iP1PitchY)), true);
    mixer::PitchMove(frm, 1, 0, static_cast<float>(std::nearbyint(frm.iP2PitchY)), true);
    mixer::CrossfadeMove(frm, 1, 0, true);
  });
  finish.step([&] { frame::InstallEventLogView(&frm); });
  finish.step([&] { DrawMeterOverlays(frm); });
  finish.step([] { platform::DoEvents(); });
  finish.step([&] {
    frm.show();
    platform::DoEvents();
  });
  frm.sngSearchFocusTime = platform::clock().Monotonic();
  frm.bSearchFocusPending = true;
}

}  // namespace player::load
