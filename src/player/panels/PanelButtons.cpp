#include "player/panels/PanelButtons.h"

#include <initializer_list>
#include <utility>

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

  // The left button column beside the pages, in groups: Shutdown,
  // Standby, Config Options; More, Song Info, Remove; Send To, Edit MP3.
  // Help stands in the gap over Send To.
  controls::PictureBox& column = menu.Load(0, face);
  column.setBackColor(face::kBack);
  column.Move(0, 0, 1185, 5835);
  const std::pair<int, double> buttons[] = {{6, 135},  {7, 750},  {9, 1365}, {8, 2190},
                                            {4, 2805}, {5, 3420}, {2, 4605}, {1, 5190}};
  for (const auto& [index, top] : buttons) Button(menu, index, &column, 135, top);
  Button(menu, 156, &column, 135, 4005);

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
  // The More menu's entries line up under Track Plays' place.
  Column(menu, &menu(105), {136, 128, 106, 107, 114, 109, 110, 116, 137}, 225, 105, 540);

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
  Button(menu, 159, &menu(158), 8070, 5070);
  Button(menu, 162, &menu(161), 75, 15);

  // The mixer strip: the pitch buttons in a column beside each pitch
  // slider (deck 1's on its right, deck 2's on its left), either side of
  // the beat lights; the key locks under them. Deck 1's column stands 30
  // twips further left than deck 2's mirror place: at 2655 its buttons
  // would lie over the edge of deck 1's beat light.
  QWidget* middle = frm.picMainMiddle;
  Column(menu, middle, {94, 95, 96}, 2625, 270, 345);
  Column(menu, middle, {97, 98, 99}, 3825, 270, 345);
  menu(150).setParent(middle);
  menu(150).Move(2610, 1860);
  menu(150).show();
  menu(152).setParent(middle);
  menu(152).Move(3765, 1860);
  menu(152).show();

  // Under the lists: deck 1's load button at the left corner, deck 2's at
  // the right, and the list arrows either side of the list title. At their
  // design places (5685 and 8625, top 5955) the left arrow would lie over
  // the info panel's right edge and the right one over the clock's
  // weekday: they stand between the two, level with the load buttons.
  Button(menu, 142, face, 0, 5880);
  Button(menu, 143, face, 12975, 5880);
  Button(menu, 144, face, 6060, 5880);
  Button(menu, 145, face, 8310, 5880);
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
