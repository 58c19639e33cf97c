// The headphones buttons of the decks (153 deck 1, 154 deck 2): the deck's
// song onto the headphones, back again, or a refusal. The headphones carry
// one deck at a time.
#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "player/decks/Deck.h"
#include "player/decks/Decks.h"
#include "player/decks/Headphones.h"
#include "player/panels/Commands.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void HeadphoneButton(frmPlayer& frm, int Index) {
  const int deck = Index == 153 ? 1 : 2;
  const int other = 3 - deck;
  const decks::Deck own = decks::DeckOf(frm, deck);
  const decks::Deck theirs = decks::DeckOf(frm, other);
  if (own.s.sFilename.isEmpty()) return;
  if (theirs.bHPOn && decks::DeckSound(3).IsPlaying(modVariables::lngHPChannel)) {
    frame::AddNewBasicMessage(QStringLiteral("Player %1 head phones are playing.").arg(other));
    return;
  }
  if (own.bHPOn) return decks::UnLoadHeadPhone(frm, deck);
  if (decks::IsPlayerPlaying(frm, deck)) {
    frame::AddNewBasicMessage(QStringLiteral("Stop playing Player %1\r\nbefore turning on head phones.").arg(deck));
    return;
  }
  // The other deck's song comes back first, whatever its own channel does,
  // so that the headphones never cue both decks.
  if (theirs.bHPOn) decks::UnLoadHeadPhone(frm, other);
  decks::LoadHeadPhone(frm, deck);
}

}  // namespace player::panels
