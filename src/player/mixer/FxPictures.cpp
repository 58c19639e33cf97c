/*
 * Registers the mixer's pictures in two image lists: rows are built as PictureRow values, each
 * list is handed to pictures::AddRows under its name, and the jog pictures are registered last.
 * Menu makes a menu picture from a caption with its rows joined by '|', and puts the pressed row
 * into Value, which stays -1 for the normal picture. SettingsPanel and Panel make fixed-size
 * panels that differ only in Value.
 */
#include "player/mixer/FxPictures.h"

#include "platform/pictures/PictureTable.h"
#include "player/mixer/JogPictures.h"

namespace player::mixer {
namespace {

using pictures::PictureRow;
using pictures::Symbol;

// Menus of one kind share a size and caption and differ only in `pressed`, so every picture of a
// set shows the same rows.
PictureRow Menu(int number, QSize size, const char* rows, int pressed = -1) {
  return {.Number = number, .Size = size, .Glyph = Symbol::Menu, .Caption = QString::fromLatin1(rows),
          .Pressed = false, .Value = pressed, .Steps = 0};
}

// The Auto-DJ settings panel, its Ok key up or pressed.
PictureRow SettingsPanel(int number, bool okPressed) {
  return {.Number = number, .Size = {176, 230}, .Glyph = Symbol::AutoDJSettings, .Caption = {}, .Pressed = false,
          .Value = okPressed ? 1 : 0, .Steps = 0};
}

// `kind` runs 0 to 3 in the loop below; every panel is 175 by 116 and is told apart only by Value.
PictureRow Panel(int number, int kind) {
  return {.Number = number, .Size = {175, 116}, .Glyph = Symbol::FxPanel, .Caption = {}, .Pressed = false,
          .Value = kind, .Steps = 0};
}

}  // namespace

void RegisterFxPictures() {
  // All four menus are 176 wide; only the height changes with the menu.
  const QSize options(176, 270), controls(176, 174), brakes(176, 145), autoDJ(176, 140);
  const char* kOptions = "*Player Options|Stop Player|Auto-Fade|Crossfade|Pitch Return|Match Bpm";
  const char* kControls = "Player Controls|Flanger|Echo|Brakes";
  const char* kBrakes = "Skip Brake|Echo Brake|None Sel.";
  const char* kAutoDJOff = "*Auto-DJ Options|Settings|Turn On";
  const char* kAutoDJOn = "*Auto-DJ Options|Settings|Turn Off";
  // Numbers do not follow row order: the options set is 174-178 plus 223 with row 1 pressed, and
  // in each Auto-DJ set the second picture has row 2 pressed and the third row 1.
  std::vector<PictureRow> buttons = {
      Menu(174, options, kOptions),       Menu(175, options, kOptions, 2),   Menu(176, options, kOptions, 3),
      Menu(177, options, kOptions, 4),    Menu(178, options, kOptions, 5),   Menu(223, options, kOptions, 1),
      Menu(184, brakes, kBrakes),         Menu(185, brakes, kBrakes, 0),     Menu(186, brakes, kBrakes, 1),
      Menu(187, brakes, kBrakes, 2),      Menu(193, autoDJ, kAutoDJOff),     Menu(194, autoDJ, kAutoDJOff, 2),
      Menu(195, autoDJ, kAutoDJOff, 1),   Menu(196, autoDJ, kAutoDJOn),      Menu(197, autoDJ, kAutoDJOn, 2),
      Menu(198, autoDJ, kAutoDJOn, 1),    SettingsPanel(199, false),         SettingsPanel(200, true),
  };
  // Each deck's Player Controls menu has a set of its own: 179-183 deck 1,
  // 188-192 deck 2, the normal picture first.
  for (int first : {179, 188}) {
    buttons.push_back(Menu(first, controls, kControls));
    // For first 179 this adds 180 to 183 with rows 0 to 3 pressed; for 188 it adds 189 to 192.
    for (int row = 0; row < 4; ++row) buttons.push_back(Menu(first + 1 + row, controls, kControls, row));
  }
  pictures::AddRows(QStringLiteral("imgButtons"), buttons);

  std::vector<PictureRow> timerPics;
  // Each pass adds seven pictures: for 37, the title strips 37 to 39 and the panels 40 to 43 with
  // kinds 0 to 3; for 44, 44 to 50.
  for (int first : {37, 44}) {
    timerPics.push_back(pictures::Face(first, {118, 31}, Symbol::None, QStringLiteral("Flanger: spin jog")));
    timerPics.push_back(pictures::Face(first + 1, {118, 31}, Symbol::None, QStringLiteral("Echo: spin jog")));
    timerPics.push_back(pictures::Face(first + 2, {118, 31}, Symbol::None, QStringLiteral("Brakes")));
    for (int kind = 0; kind < 4; ++kind) timerPics.push_back(Panel(first + 3 + kind, kind));
  }
  // The Auto-DJ button shows 72 while Auto-DJ is on and 71 while it is off, so the menu offers the
  // switch to the other state.
  timerPics.push_back(Menu(71, autoDJ, kAutoDJOff));
  timerPics.push_back(Menu(72, autoDJ, kAutoDJOn));
  pictures::AddRows(QStringLiteral("imgTimerPics"), timerPics);
  RegisterJogPictures();
}

}  // namespace player::mixer
