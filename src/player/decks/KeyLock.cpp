/*
 * Sets a deck's two hot-key lock flags together and redraws its padlock light, and posts the basic
 * message shown when a locked deck's key is refused.
 */
#include "player/decks/KeyLock.h"

#include "frame/Messages.h"
#include "player/decks/Deck.h"
#include "player/panels/ButtonStates.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

void SetKeyLock(frmPlayer& frm, int deck, bool locked, bool unlocked) {
  const Deck d = DeckOf(frm, deck);
  d.bLocked = locked;
  d.bUnlocked = unlocked;
  // The light follows only `locked`; `unlocked` has no look of its own.
  panels::ShowButtonValue(frm, d.lockLight(), locked ? panels::kValueB : panels::kValueA);
}

void KeysLockedMessage(int deck) {
  frame::AddNewBasicMessage(QStringLiteral("Player %1 Keys Are Locked").arg(deck));
}

}  // namespace player::decks
