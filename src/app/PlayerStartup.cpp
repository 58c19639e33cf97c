#include "app/PlayerStartup.h"

#include "app/DefaultProfile.h"
#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "audio/frmSound.h"

namespace app {

PlayerStartup::PlayerStartup(std::function<void()> showPlayer) : showPlayer_(std::move(showPlayer)) {}
PlayerStartup::~PlayerStartup() = default;

// The engines are our own: the sound layer starts when it can list an
// output (a machine without a sound card still has the silent one).
bool PlayerStartup::SoundLayerStarts(int) { return !sound::SoundEngine::OutputDevices().isEmpty(); }

void PlayerStartup::ShowLocationProfile() { LoadDefaultProfile(); }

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
  switch (engine) {
    case 1:
      modFMod::Engine().SetVolume(modVariables::lngP1Channel, modVariables::iP1Volume);
      return modVariables::iP1Volume;
    case 2:
      modFMod2::Engine().SetVolume(modVariables::lngP2Channel, modVariables::iP2Volume);
      return modVariables::iP2Volume;
    default:
      modFMod3::Engine().SetVolume(modVariables::lngHPChannel, modVariables::iHPVolume);
      return modVariables::iHPVolume;
  }
}

// The stand-by window is the message centre's; until it exists, a hidden
// window stands in its place.
void PlayerStartup::LoadStandby() { standby_ = std::make_unique<QWidget>(); }

void PlayerStartup::ShowPlayer() { showPlayer_(); }

}  // namespace app
