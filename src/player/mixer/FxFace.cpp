/*
 * Builds the mixer's clickable face at run time. The six FX menus are sized to their button
 * pictures, and see-through labels are loaded as hot spots over the menus, the effect panels and
 * the wheels. Events are then bound to the mixer's handlers. Each binding pass walks its control
 * array after the loads before it, so only controls loaded by then get handlers.
 */
#include "player/mixer/FxFace.h"

#include "player/mixer/FxMenu.h"
#include "player/mixer/FxSettings.h"
#include "player/mixer/JogPictures.h"
#include "player/mixer/JogWheel.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// Spot and Menu multiply pixel sizes by this for Move, which takes twips here: 171 pixels give
// 2565.
constexpr double kTwips = 15;  // a pixel

// A see-through hot spot at a rectangle given in pixels of its panel.
void Spot(frmPlayer& frm, int index, QWidget* panel, double x, double y, double w, double h) {
  // The transparent back style leaves the panel's picture visible, so only the rectangle catches
  // the mouse.
  controls::Label& spot = frm.lblFXLabel.Load(index, panel);
  spot.setBackStyle(controls::vbTransparent);
  spot.Move(x * kTwips, y * kTwips, w * kTwips, h * kTwips);
}

void Menu(controls::PictureBox& menu, const pictures::Picture& picture) {
  menu.setPicture(picture);
  menu.Move(menu.Left(), menu.Top(), picture.Size().width() * kTwips, picture.Size().height() * kTwips);
}

void Menus(frmPlayer& frm) {
  const auto button = [&](int number) { return frm.imgButtons.ListImages(number).Picture; };
  // Panels 2 and 3, the brake-type menus, share one picture, as do panels 4 and 5, the Player
  // Options menus.
  Menu(frm.picFXMenu(0), button(179));
  Menu(frm.picFXMenu(1), button(188));
  Menu(frm.picFXMenu(2), button(184));
  Menu(frm.picFXMenu(3), button(184));
  Menu(frm.picFXMenu(4), button(174));
  Menu(frm.picFXMenu(5), button(174));

  // Each entry gives the index in lblFXLabel, the picFXMenu panel, then a pixel rectangle.
  // lblFXLabel_Click switches on the index, so a row moved here must keep its index. Indices 22,
  // 23 and 25 go on picPLMenu below, and 28 is never loaded.
  const struct { int index, panel; double x, y, w, h; } spots[] = {
      {0, 0, 3, 3, 171, 34},    {1, 0, 3, 37, 171, 44},   {2, 0, 2, 82, 171, 44},   {3, 0, 2, 127, 171, 44},
      {4, 1, 2, 127, 171, 44},  {5, 1, 2, 82, 171, 44},   {6, 1, 3, 37, 171, 44},   {7, 1, 4, 2, 171, 34},
      {8, 3, 3, 2, 171, 44},    {9, 3, 2, 49, 171, 44},   {10, 3, 2, 96, 171, 44},  {11, 4, 3, 85, 171, 43},
      {12, 4, 4, 129, 171, 43}, {13, 4, 3, 175, 171, 43}, {14, 2, 2, 96, 171, 44},  {15, 2, 2, 49, 171, 44},
      {16, 2, 2, 3, 171, 44},   {17, 5, 5, 88, 171, 43},  {18, 5, 4, 132, 171, 43}, {19, 5, 4, 177, 171, 43},
      {20, 4, 2, 222, 171, 43}, {21, 5, 4, 223, 171, 43}, {24, 5, 3, 39, 171, 43},  {26, 4, 4, 40, 171, 43},
  };
  for (const auto& s : spots) Spot(frm, s.index, &frm.picFXMenu(s.panel), s.x, s.y, s.w, s.h);
  Spot(frm, 22, &frm.picPLMenu()(126), 5, 45, 171, 43);
  Spot(frm, 23, &frm.picPLMenu()(126), 3, 91, 171, 43);
  Spot(frm, 25, &frm.picPLMenu()(127), 120, 194, 51, 27);

  // The playlist selector's rows, top to bottom: see-through hot spots over
  // the buttons of its picture, which carries their names.
  const int rows[] = {27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
  // Eleven equal rows of the 5340-twip height, about 485.45 twips each. Each top is computed as r
  // times that height, so no rounding builds up from row to row.
  const double rowHeight = 5340.0 / 11;
  for (int r = 0; r < 11; ++r) {
    controls::Label& row = frm.lblFXLabel.Load(rows[r], &frm.picPLMenu()(148));
    row.setBackStyle(controls::vbTransparent);
    row.Move(0, r * rowHeight, 2250, rowHeight);
  }
  // Each lambda captures its own index, which the three handlers switch on.
  frm.lblFXLabel.Each([&frm](int index, controls::Label& spot) {
    spot.Click = [&frm, index] { lblFXLabel_Click(frm, index); };
    spot.MouseDown = [&frm, index](int, int, float, float) { lblFXLabel_MouseDown(frm, index); };
    spot.MouseUp = [&frm, index](int, int, float, float) { lblFXLabel_MouseUp(frm, index); };
  });
}

void Readout(controls::Label& label, const QString& caption, double points) {
  label.setCaption(caption);
  label.setFont(QStringLiteral("Trebuchet MS"), points, true);
  label.setForeColor(controls::vbWhite);
  label.setBackStyle(controls::vbTransparent);
  label.setAlignment(controls::vbCenter);
}

// The effect panels' read-outs and hot spots, in twips of their boxes.
void Panels(frmPlayer& frm) {
  for (int deck : {1, 2}) {
    const bool one = deck == 1;
    QWidget* panel = &frm.picFXSettings(one ? 1 : 4);
    controls::PictureBox& box = frm.picFXSettings(one ? 2 : 5);
    box.setPicture({});
    box.setBackColor(0);
    box.setForeColor(face::kDimInk);
    box.setFont(QStringLiteral("Tahoma"), 7, true);
    box.CurrentX = 90;
    box.CurrentY = 60;
    box.Print(QStringLiteral("Current"));
    // The initial "0%" here and the "100%" on the peak read back through ReadPercent as 0 and 100,
    // so the first jog step has both an amount and a limit.
    controls::Label& current = frm.lblFXSettings.Load(one ? 0 : 13, &box);
    Readout(current, QStringLiteral("0%"), 14.25);
    current.Move(240, one ? 375 : 420, 1455, 405);
    controls::Label& peak = frm.lblFXSettings.Load(one ? 1 : 8, panel);
    Readout(peak, QStringLiteral("100%"), 20.25);
    peak.Move(630, 585, 1455, 630);
    const struct { int index; double left, top, width, height; } spots[] = {
        {one ? 2 : 9, 90, 510, 480, 810},     {one ? 3 : 10, 2070, 510, 480, 810},
        {one ? 4 : 11, 120, 420, 1170, 1005}, {one ? 5 : 12, 1335, 435, 1170, 900}};
    for (const auto& s : spots) {
      controls::Label& spot = frm.lblFXSettings.Load(s.index, panel);
      spot.setBackStyle(controls::vbTransparent);
      spot.Move(s.left, s.top, s.width, s.height);
    }
    controls::Label& type = frm.lblFXSettings.Load(one ? 6 : 7, panel);
    Readout(type, QStringLiteral("None Sel."), 9.75);
    type.Move(1350, 945, 1155, 390);
    // It is loaded last and raised, so its caption stays on top where it overlaps the automatic
    // brake's spot.
    type.raise();  // over the lower part of the automatic brake's button
  }
  frm.lblFXSettings.Each([&frm](int index, controls::Label& spot) {
    spot.Click = [&frm, index] { lblFXSettings_Click(frm, index); };
  });
}

// Each deck's FX corner: hot spots along the rim where the wheel's picture
// says FX (deck 1 top left, deck 2 top right), that open and close its
// Player Controls menu (the song-info labels' one click handler does it).
// Twips inside the wheel: left, top, width, height.
void FxCorners(frmPlayer& frm) {
  // Entries 6 to 11 go on wheel 0 (deck 1), and entries 12 to 16 go on wheel 1 (deck 2), by the
  // index test below.
  static const struct { int index; double left, top, width, height; } spots[] = {
      {6, 105, 45, 450, 585},    {7, 465, 15, 225, 570},    {8, 75, 480, 210, 585},    {9, 270, 465, 195, 390},
      {10, 675, 45, 225, 345},   {11, 870, 15, 315, 225},   {12, 3720, 60, 450, 585},  {13, 3990, 585, 180, 585},
      {14, 3825, 435, 300, 450}, {15, 3420, 30, 450, 285},  {16, 3495, 270, 450, 240}};
  for (const auto& s : spots) {
    controls::Label& spot = frm.lblSongInfo.Load(s.index, &frm.picJog(s.index <= 11 ? 0 : 1));
    spot.setBackStyle(controls::vbTransparent);
    spot.Move(s.left, s.top, s.width, s.height);
  }
}

// The wheels' turns, and the deck keys' sunk looks on them.
void Wheels(frmPlayer& frm) {
  frm.picJog.Each([&frm](int index, controls::PictureBox& wheel) {
    // Each wheel's press and drag pass its index. The release does not, so picJog_MouseUp gets
    // only the button.
    wheel.MouseDown = [&frm, index](int Button, int, float X, float Y) { picJog_MouseDown(frm, index, Button, X, Y); };
    wheel.MouseMove = [&frm, index](int Button, int, float X, float Y) { picJog_MouseMove(frm, index, Button, X, Y); };
    wheel.MouseUp = [&frm](int Button, int, float, float) { picJog_MouseUp(frm, Button); };
  });
  const auto keys = [&frm](controls::ControlArray<controls::Label>& zones, int deck, bool cue) {
    zones.Each([&frm, deck, cue](int, controls::Label& zone) {
      // Captures the handler already on the zone and calls it after the picture change, so the
      // key's own action still runs. A handler assigned to the zone later would replace this
      // wrapper and lose the sunk look.
      zone.MouseDown = [&frm, deck, cue, before = zone.MouseDown](int Button, int Shift, float X, float Y) {
        ChangeJogPictureDown(frm, deck, cue);
        if (before) before(Button, Shift, X, Y);
      };
      zone.MouseUp = [&frm, deck, cue, before = zone.MouseUp](int Button, int Shift, float X, float Y) {
        ChangeJogPictureUp(frm, deck, cue);
        if (before) before(Button, Shift, X, Y);
      };
    });
  };
  keys(frm.lblPlayer1Stop, 1, true);
  keys(frm.lblPlayer1Play, 1, false);
  keys(frm.lblPlayer2Stop, 2, true);
  keys(frm.lblPlayer2Play, 2, false);
}

}  // namespace

void BuildFxFace(frmPlayer& frm) {
  // Wheels comes last of the four builders. It wraps whatever handlers the key zones hold at that
  // moment.
  Menus(frm);
  Panels(frm);
  FxCorners(frm);
  Wheels(frm);
}

}  // namespace player::mixer
