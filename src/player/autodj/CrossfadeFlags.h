// What the decks' headphone cue asks of the automatic cross-fade: whether
// one runs towards a deck, and whether the Auto-DJ has already warned that
// the headphones are on. Set by the cross-fades and the Auto-DJ; until they
// come nothing sets them.
#pragma once

namespace modVariables {

// A cross-fade towards deck 1 / deck 2 is running (Auto-DJ or the FX menu).
extern bool bFadeToP1;
extern bool bFadeToP2;
// The Auto-DJ has warned that the headphones cue a deck.
extern bool bNotifiedOfAutoDJHeadphone;

}  // namespace modVariables
