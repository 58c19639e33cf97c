// The Info corner of each jog wheel: a click brings the deck's song message
// to the head of the ticker's queue.
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/decks/Decks.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

void InfoClick(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), deck == 1 ? QStringLiteral("lblPlayer1Info_Click")
                                                       : QStringLiteral("lblPlayer2Info_Click")};
  const Deck d = DeckOf(frm, deck);
  if (d.s.sFilename.isEmpty()) return;
  t.step([&] {
    frame::AddNewMessage(QStringLiteral("MESSAGE"), d.player(), false, true, QStringLiteral("Basic"), 1, 0, false);
  });
}

}  // namespace player::decks
