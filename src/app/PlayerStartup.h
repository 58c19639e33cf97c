// The start-up's view of the windows above the frame, wired to the real
// ones: the sound-device window and the three engines, the location profile,
// the stand-by window and the main window.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "frame/startup/StartupServices.h"

namespace app {

class PlayerStartup final : public frame::StartupServices {
 public:
  // `showPlayer` shows the main window (its load runs inside).
  explicit PlayerStartup(std::function<void()> showPlayer);
  ~PlayerStartup() override;

  bool SoundLayerStarts(int engine) override;
  void ShowLocationProfile() override;
  void ShowSoundDevices() override;
  void CloseAndInitEngine(int engine) override;
  int ApplyOutputVolume(int engine) override;
  void LoadStandby() override;
  void ShowPlayer() override;

 private:
  std::function<void()> showPlayer_;
};

}  // namespace app
