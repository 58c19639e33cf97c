// What the start-up sequence needs of the subsystems built above the frame:
// the location-profile window, the sound-device window and the three sound
// engines, the stand-by window and the main window. The program's main wires
// the real ones; tests give fakes.
#pragma once

namespace frame {

class StartupServices {
 public:
  virtual ~StartupServices() = default;

  // Whether sound engine 1, 2 or 3 (deck 1, deck 2, headphones) can start.
  virtual bool SoundLayerStarts(int engine) = 0;

  // Shows the location-profile window modally; returns once a profile has
  // been loaded (the window sets the profile variables). Cancelling it ends
  // the program.
  virtual void ShowLocationProfile() = 0;

  // Shows the sound-device window modally; returns when its Start button
  // closed it (its Quit ends the program).
  virtual void ShowSoundDevices() = 0;

  // Re-initialises engine 1, 2 or 3 on its chosen device.
  virtual void CloseAndInitEngine(int engine) = 0;

  // Sets the output level of engine 1, 2 or 3 on its main channel; returns the level set.
  virtual int ApplyOutputVolume(int engine) = 0;

  // Loads the stand-by window without showing it.
  virtual void LoadStandby() = 0;

  // Shows the main window; its load runs inside this call.
  virtual void ShowPlayer() = 0;
};

}  // namespace frame
