#include "app/PlayerStartup.h"

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"
#include "player/profiles/frmLocationProfile.h"
#include "player/standby/frmStandby.h"

namespace app {

PlayerStartup::PlayerStartup(std::function<void()> showPlayer) : showPlayer_(std::move(showPlayer)) {}
PlayerStartup::~PlayerStartup() = default;

namespace {

sound::SoundEngine& EngineOf(int engine) {
  switch (engine) {
    case 1: return modFMod::Engine();
    case 2: return modFMod2::Engine();
    default: return modFMod3::Engine();
  }
}

}  // namespace

// The engines are our own, not libraries beside the program: an engine is
// there when it starts on its default output (a machine without a sound
// card plays into the silent one) and closes again.
bool PlayerStartup::SoundLayerStarts(int engine) {
  sound::SoundEngine& e = EngineOf(engine);
  const bool started = e.Init(44100, 32, sound::FSOUND_INIT_GLOBALFOCUS);
  e.Close();
  return started;
}

void PlayerStartup::ShowLocationProfile() {
  frmLocationProfile window;
  window.ShowModal();
}

void PlayerStartup::ShowSoundDevices() {
  frmSound window;
  window.ShowModal();
}

void PlayerStartup::CloseAndInitEngine(int engine) {
  switch (engine) {
    case 1: modFunctions::CloseAndInitFMOD1(); break;
    case 2: modFunctions::CloseAndInitFMOD2(); break;
    default: modFunctions::CloseAndInitHP(); break;
  }
}

int PlayerStartup::ApplyOutputVolume(int engine) {
  const int channel = engine == 1   ? modVariables::lngP1Channel
                      : engine == 2 ? modVariables::lngP2Channel
                                    : modVariables::lngHPChannel;
  const int level = engine == 1 ? modVariables::iP1Volume : engine == 2 ? modVariables::iP2Volume : modVariables::iHPVolume;
  EngineOf(engine).SetVolume(channel, level);
  return level;
}

// The stand-by window is made hidden now and lives for the run.
void PlayerStartup::LoadStandby() { player::standby::frmStandby::Instance(); }

void PlayerStartup::ShowPlayer() { showPlayer_(); }

}  // namespace app
