// The looks of the playlist panel's buttons: every button of picPLMenu shows
// its released image r and, while a mouse button is down on it, its pressed
// image r + 1 of the same image list. Six buttons stand for a setting
// (ButtonStates.h) and show the pair of its current value.
#pragma once
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "platform/pictures/PictureTable.h"

namespace player {
class frmPlayer;
}

namespace player::panels {

enum class ImageList { Buttons, TimerPics };

// One button of the look table: its Index, its pair (released image, the
// pressed one is the next), the size of both images and what they show.
struct Look {
  int Index;
  ImageList List;
  int Released;
  QSize Size;
  pictures::Symbol Glyph;
  QString Caption;
};

// Every button with a look of its own, by rising Index.
const std::vector<Look>& LookTable();
// The look of `Index`; none for an Index without a case (0, panels, strips).
std::optional<Look> LookOf(int Index);

// Draws the pictures of the look table (pressed and released), the state
// buttons' other pairs and the two connectors, in the window's style.
void RegisterPanelPictures();

// The connectors picPLMenu(10) and picPLMenu(21): 20 x 36 brackets.
inline constexpr const char* kConnectors = "frmPlayer.connectors";

}  // namespace player::panels
