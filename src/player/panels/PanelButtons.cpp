#include "player/panels/PanelButtons.h"

#include <initializer_list>

#include "platform/listview/ListViewWidget.h"
#include "player/panels/ButtonStates.h"
#include "player/panels/ConnectorRoom.h"
#include "player/panels/Dispatcher.h"
#include "player/panels/PanelLooks.h"
#include "player/panels/PointerFrame.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

using Menu = controls::ControlArray<controls::PictureBox>;

controls::PictureBox& Panel(Menu& menu, int index, QWidget* in, double left, double top, double width, double height) {
  const bool made = !menu.Exists(index);
  controls::PictureBox& panel = menu.Load(index, in);
  if (made) {
    panel.setBackColor(face::kPanel);
    panel.Move(left, top, width, height);
    panel.hide();
  }
  return panel;
}

// Button `index` in `in` at (left, top); its size comes from its picture.
void Button(Menu& menu, int index, QWidget* in, double left, double top) {
  controls::PictureBox& button = menu.Load(index, in);
  // The picture's rounded corners show what the button sits on.
  auto* under = dynamic_cast<controls::PictureBox*>(in);
  button.setBackColor(under ? under->BackColor() : face::kBack);
  button.Move(left, top);
}

// Entries stacked top to bottom, `step` twips apart.
void Column(Menu& menu, QWidget* in, std::initializer_list<int> indexes, double left, double top, double step) {
  for (int index : indexes) {
    Button(menu, index, in, left, top);
    top += step;
  }
}

// Buttons side by side, `step` twips apart.
void Row(Menu& menu, QWidget* in, std::initializer_list<int> indexes, double left, double top, double step) {
  for (int index : indexes) {
    Button(menu, index, in, left, top);
    left += step;
  }
}

void Build(frmPlayer& frm) {
  Menu& menu = frm.picPLMenu();
  QWidget* face = frm.picMain;

  // The left button column under the list title, Help at its foot.
  controls::PictureBox& column = menu.Load(0, face);
  column.setBackColor(face::kBack);
  column.Move(0, 570, 1185, 4770);
  Column(menu, &column, {6, 7, 9, 8, 4, 5, 2, 1}, 97, 15, 590);

  // The connectors: 20 x 36 brackets, hidden until a pop-up opens.
  for (int index : {10, 21}) {
    controls::PictureBox& connector = Panel(menu, index, face, 1095, 0, 300, 540);
    connector.setBackColor(face::kBack);
    connector.setPicture({QString::fromLatin1(kConnectors), index == 10 ? 1 : 2});
    connector.Move(1095, connector.Top(), 300, 540);
    connector.hide();
  }

  // First-level pop-ups with their entries.
  Column(menu, &Panel(menu, 15, face, 1185, 2175, 3165, 3120), {20, 19, 18, 17, 16}, 180, 120, 600);
  Column(menu, &Panel(menu, 22, face, 4365, 1500, 3000, 3700), {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}, 180, 90, 450);
  // The song-info menu's entries stand level with the second-level
  // connector's places for the pages they open.
  Column(menu, &Panel(menu, 34, face, 1185, 795, 3225, 3750), {45, 44, 43, 42, 41, 40, 35}, 180, 135, 498);
  Column(menu, &menu(105), {136, 128, 106, 107, 114, 109, 110, 116, 137}, 180, 105, 540);

  // Second-level sub-windows (the song-info pages lay out their own).
  const double moreColumn = FirstColumn(kMorePanelLeft), saveColumn = FirstColumn(kSaveBoxLeft);
  // Under the saved playlists' list, clear of it: Ok at its left, Remove at
  // its right, apart from Ok, since a removal asks nothing and cannot be
  // undone.
  const controls::ListViewWidget& saved = *frm.lvwSavedPlaylists().View();
  const double underSaved = saved.Top() + saved.Height() + 60;
  Button(menu, 113, &menu(111), saved.Left(), underSaved);
  Button(menu, 112, &menu(111), saved.Left() + saved.Width() - LookOf(112)->Size.width() * 15.0, underSaved);
  menu(118).Move(saveColumn, 1260);
  Button(menu, 117, &menu(115), saveColumn + 1100, 1260);
  Row(menu, &menu(119), {120, 121}, moreColumn, 3800, 1100);
  Row(menu, &menu(129), {130, 131, 132, 133, 134}, 75, 3800, 1050);
  Button(menu, 151, &menu(149), 6885, 3330);
  // The help viewer's button stays hidden: the pages fill the viewer.
  Button(menu, 159, &menu(158), 75, 75);
  menu(159).hide();
  Button(menu, 162, &menu(161), 75, 15);

  // The mixer strip: the pitch buttons in a column beside each pitch
  // slider (deck 1's on its right, deck 2's on its left), the key locks
  // beside the beat lights.
  QWidget* middle = frm.picMainMiddle;
  Column(menu, middle, {94, 95, 96}, 1020, 450, 360);
  Column(menu, middle, {97, 98, 99}, 5400, 450, 360);
  menu(150).setParent(middle);
  menu(150).Move(135, 2640);
  menu(150).show();
  menu(152).setParent(middle);
  menu(152).Move(5115, 2640);
  menu(152).show();

  // Along the lists, under them either side of the ticker: Help, the
  // previous-list arrow and deck 1's load button; deck 2's load button and
  // the next-list arrow.
  Button(menu, 156, face, 30, 5925);
  Button(menu, 144, face, 1035, 5880);
  Button(menu, 142, face, 1980, 5880);
  Button(menu, 143, face, 11040, 5880);
  Button(menu, 145, face, 13320, 5880);
}

// Every button of the look table shows its released image (a state button
// that of its first value) and takes its picture's size.
void RestingLooks(frmPlayer& frm) {
  for (const Look& look : LookTable()) {
    if (!frm.picPLMenu().Exists(look.Index)) continue;
    controls::PictureBox& button = frm.picPLMenu()(look.Index);
    const pictures::ImageList& list = look.List == ImageList::Buttons ? frm.imgButtons : frm.imgTimerPics;
    if (IsStateButton(look.Index)) ShowButtonValue(frm, look.Index, kValueA);
    else button.setPicture(list.ListImages(look.Released).Picture);
    button.setAutoSize(true);
  }
  // The crossfader mark shows its first face until its first press.
  frm.picPLMenu()(124).setPicture(frm.imgTimerPics.ListImages(67).Picture);
}

void Connect(frmPlayer& frm) {
  frm.picPLMenu().Wire([&frm](int Index, controls::PictureBox& box) {
    box.MouseDown = [&frm, Index](int Button, int Shift, float X, float Y) {
      picPLMenu_MouseDown(frm, Index, Button, Shift, X, Y);
    };
    box.MouseMove = [&frm, Index](int Button, int Shift, float X, float Y) {
      picPLMenu_MouseMove(frm, Index, Button, Shift, X, Y);
    };
    box.MouseUp = [&frm, Index](int Button, int Shift, float X, float Y) {
      picPLMenu_MouseUp(frm, Index, Button, Shift, X, Y);
    };
    box.Click = [&frm, Index] { frm.picPLMenu_Click(Index); };
  });
  frm.picPlaylistTitle->Click = [&frm] { picPlaylistTitle_Click(frm); };
}

}  // namespace

void InstallPanels(frmPlayer& frm) {
  Build(frm);
  RestingLooks(frm);
  Connect(frm);
}

}  // namespace player::panels
