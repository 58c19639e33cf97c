/*
 * Carries out the load, list-arrow and iPod-refresh buttons, and the song drops on the two load
 * buttons. Button 142 stands for deck 1 and 143 for deck 2 throughout.
 */
#include "player/panels/DeckLoadButtons.h"

#include "frame/Trap.h"
#include "platform/controls/Drag.h"
#include "player/decks/Decks.h"
#include "player/mixer/PlayerControls.h"
#include "player/organiser/iPod.h"
#include "player/views/PageSwitch.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void WireDeckLoadDrops(frmPlayer& frm) {
  auto& menu = frm.picPLMenu();
  for (int index : {142, 143})
    menu(index).DragDrop = [&frm, index](const controls::DragSource& source, float, float) {
      picPLMenu_DragDrop(frm, index, source);
    };
}

void DeckLoadButtons(frmPlayer& frm, int Index) {
  switch (Index) {
    case 142:
    case 143: {
      // Whether the shown list gives up the loaded row is decided before the load and passed on to
      // LoadSongByFilename.
      const bool leaveList = decks::ShownListGivesUpRows(frm);
      const QString file = frm.GetSelectedFilename();
      decks::LoadSongByFilename(frm, Index == 142, file, leaveList, false);
      break;
    }
    case 144: views::ChangePlaylistsByArrows(frm, true); break;
    case 145: views::ChangePlaylistsByArrows(frm, false); break;
    case 162: organiser::AddiPodRefresh(frm); break;
    default: break;
  }
}

void picPLMenu_DragDrop(frmPlayer& frm, int Index, const controls::DragSource& Source) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPLMenu_DragDrop")};
  // A deck's controls are switched back on before the drop is handed to PlayerDropped.
  if (Index == 142 && frm.DeckP1.bControlsOff) t.step([&] { mixer::TurnOnPlayer1Controls(frm); });
  if (Index == 143 && frm.DeckP2.bControlsOff) t.step([&] { mixer::TurnOnPlayer2Controls(frm); });
  if (Index == 142 || Index == 143) t.step([&] { decks::PlayerDropped(frm, Index, Source); });
}

}  // namespace player::panels
