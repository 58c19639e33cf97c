/*
 * Passes the deck-load, list-arrow and iPod-refresh commands on to DeckLoadButtons, which chooses
 * the action by the button's Index.
 */
#include "player/panels/Commands.h"

#include "player/panels/DeckLoadButtons.h"

namespace player::panels {

void DeckLoadButton(frmPlayer& frm, int Index, const PressContext&) { DeckLoadButtons(frm, Index); }
void ListArrowButton(frmPlayer& frm, int Index) { DeckLoadButtons(frm, Index); }
void IPodRefreshButton(frmPlayer& frm) { DeckLoadButtons(frm, 162); }

}  // namespace player::panels
