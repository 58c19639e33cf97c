// Where a deck's position, pause and speed live right now: the headphone
// engine's stream and channel while the deck is cued on the headphones,
// else the deck's own.
#pragma once
#include <QtGlobal>

#include "audio/SoundState.h"
#include "player/decks/Deck.h"

namespace player::mixer {

struct JogTarget {
  decks::DeckSound sound;
  qint32 stream;
  qint32 channel;
};

inline JogTarget TargetOf(const decks::Deck& d) {
  if (d.bHPOn) return {decks::DeckSound(3), modVariables::lngHPStream, modVariables::lngHPChannel};
  return {d.sound(), d.lngStream, d.lngChannel};
}

}  // namespace player::mixer
