/*
 * Handles the left column's Send To, Song Info, More and Remove presses. Each checks the review
 * guard and, where needed, the selected file. It then passes ToggleFirstLevel its pop-up, the
 * button its connector aligns to, and the pop-up's left, top, width and height in twips.
 */
#include "player/panels/MenuButtons.h"

#include <QFileInfo>

#include "frame/Messages.h"
#include "player/panels/Dispatcher.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

// Buttons are placed inside the column panel 0, so the column's Top is added to theirs. With the
// column at 0, More at 2190 gives 2190.
double ButtonTop(frmPlayer& frm, int Index) {
  controls::PictureBox& button = frm.picPLMenu()(Index);
  return frm.picPLMenu()(0).Top() + button.Top();
}

void SendToButton(frmPlayer& frm, const PressContext& press) {
  if (ReviewGuard(frm)) return;
  // A closed Send To menu with no existing selected file only closes the pop-ups. An open one
  // always reaches the toggle, which closes it.
  if (!frm.picPLMenu()(15).Visible() &&
      (press.SelectedFile.isEmpty() || !QFileInfo::exists(press.SelectedFile))) {
    frm.CloseAllPLWindows();
    return;
  }
  ToggleFirstLevel(frm, 15, 2, 1185, 2175, 3165, 3120);
}

void SongInfoButton(frmPlayer& frm, const PressContext& press) {
  if (press.SelectedFile.isEmpty() || !QFileInfo::exists(press.SelectedFile)) return;
  if (ReviewGuard(frm)) return;
  // The extension is checked only when the menu opens. Example: "song.wav" gives ".wav", which is
  // refused, and the message ends with "WAV".
  if (!frm.picPLMenu()(34).Visible()) {
    const QString kind = press.SelectedFile.right(4).toLower();
    if (kind != u".mp3" && kind != u".ogg") {
      frame::AddNewMessage(QStringLiteral("This file does not have Song Information\r\nbecause it is not an MP3 or "
                                          "OGG!\r\n\r\nThis file is: ") +
                               press.SelectedFile.right(3).toUpper(),
                           QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
      return;
    }
  }
  ToggleFirstLevel(frm, 34, 4, 1185, 795, 3225, 3750);
}

void MoreButton(frmPlayer& frm) {
  if (ReviewGuard(frm)) return;
  ToggleFirstLevel(frm, 105, 8, 1185, 615, 3180, 5100);
}

void RemoveButton(frmPlayer& frm) {
  if (ReviewGuard(frm)) return;
  frm.Playlists().RemoveItemFromList();
}

}  // namespace player::panels
