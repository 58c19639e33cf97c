/*
 * Keeps the two decks' beat lights in step when a deck starts, and returns a light to rest when it
 * pauses.
 */
#include "player/decks/BeatLights.h"

#include "player/decks/Deck.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

constexpr int kRestPicture = 18;

platform::Timer& BeatTimer(frmPlayer& frm, int deck) { return deck == 1 ? frm.TimerBeatP1 : frm.TimerBeatP2; }

}  // namespace

void ResyncBeatLights(frmPlayer& frm, int deck) {
  const int other = 3 - deck;
  // Both timers stop before the copy and restart together, so neither ticks in between and both
  // count from the same moment.
  BeatTimer(frm, deck).setEnabled(false);
  BeatTimer(frm, other).setEnabled(false);
  frm.picBeatLights(deck - 1).setPicture(frm.picBeatLights(other - 1).Picture());
  BeatTimer(frm, deck).setEnabled(true);
  BeatTimer(frm, other).setEnabled(true);
}

void RestBeatLight(frmPlayer& frm, int deck) {
  controls::PictureBox& light = frm.picBeatLights(deck - 1);
  // A light already at rest returns here, before its bBeatSet is cleared.
  if (light.Picture().Number() == kRestPicture) return;
  light.setPicture(frm.imgTimerPics.ListImages(kRestPicture).Picture);
  DeckOf(frm, deck).s.bBeatSet = false;
  BeatTimer(frm, deck).setEnabled(false);
}

}  // namespace player::decks
