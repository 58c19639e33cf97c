// The padlocks of the decks' hot keys (150 deck 1, 152 deck 2): while a
// deck plays, a click locks its keys or frees them for the rest of the song.
#include "frame/Messages.h"
#include "player/decks/Deck.h"
#include "player/decks/Decks.h"
#include "player/decks/KeyLock.h"
#include "player/panels/ButtonStates.h"
#include "player/panels/Commands.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void KeyLockButton(frmPlayer& frm, int Index) {
  const int deck = Index == 150 ? 1 : 2;
  if (decks::DeckOf(frm, deck).s.sFilename.isEmpty() || !decks::IsPlayerPlaying(frm, deck)) return;
  if (ButtonValue(frm, Index) == kValueA) {
    decks::SetKeyLock(frm, deck, true, false);
    frame::AddNewBasicMessage(QStringLiteral("Player %1 Keys Locked").arg(deck));
  } else {
    decks::SetKeyLock(frm, deck, false, true);
    frame::AddNewBasicMessage(QStringLiteral("Player %1 Keys Un-Locked").arg(deck));
  }
}

}  // namespace player::panels
