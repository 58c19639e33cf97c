/*
 * Adds the sound-device window's picture rows to the picture tables: one background, six buttons,
 * and eleven positions each for the output and master knobs.
 */
#include "audio/SoundPictures.h"

#include "platform/pictures/PictureTable.h"

namespace audio {

void RegisterSoundPictures() {
  using pictures::PictureRow;
  using pictures::Symbol;
  pictures::AddRows(kSoundBackTable, {{1, {559, 370}, Symbol::None, {}}});

  // All six buttons share one size. Odd rows are the up look, and even rows, flagged true, are the
  // pressed look of the same caption.
  const QSize button{103, 30};
  pictures::AddRows(kSoundButtonsTable, {
      {1, button, Symbol::None, QStringLiteral("Test"), false},
      {2, button, Symbol::None, QStringLiteral("Test"), true},
      {3, button, Symbol::None, QStringLiteral("Start DJing"), false},
      {4, button, Symbol::None, QStringLiteral("Start DJing"), true},
      {5, button, Symbol::None, QStringLiteral("Quit"), false},
      {6, button, Symbol::None, QStringLiteral("Quit"), true},
  });

  std::vector<PictureRow> device, master;
  for (int n = 1; n <= 11; ++n) {
    device.push_back({n, {55, 53}, Symbol::Knob, {}, false, n - 1, 11});
    master.push_back({n, {110, 106}, Symbol::Knob, {}, false, n - 1, 11});
  }
  pictures::AddRows(kDeviceVolTable, device);
  pictures::AddRows(kMasterTable, master);
}

}  // namespace audio
