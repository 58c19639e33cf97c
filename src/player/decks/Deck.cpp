/*
 * Binds a Deck to one deck's live state: each field is a reference into the window or the
 * program-wide variables, so writes through the Deck change them directly.
 */
#include "player/decks/Deck.h"

#include "audio/SoundState.h"
#include "player/decks/DeckVariables.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

Deck DeckOf(frmPlayer& frm, int number) {
  using namespace modVariables;
  if (number == 1)
    return {1,           frm.DeckP1, lngP1Stream, lngP1Channel, lngP1StreamB, lngP1ChannelB, iP1LoopStream,
            bytP1File,   iP1Volume,  bHPOnP1,     bP1Locked,    bP1Unlocked,  frm.picP1TitleScroll};
  // Any number but 1 gets deck 2.
  return {2,         frm.DeckP2, lngP2Stream, lngP2Channel, lngP2StreamB, lngP2ChannelB, iP2LoopStream,
          bytP2File, iP2Volume,  bHPOnP2,     bP2Locked,    bP2Unlocked,  frm.picP2TitleScroll};
}

}  // namespace player::decks
