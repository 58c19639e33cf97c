// The stream and channel a deck's buttons and keys work on: the headphones'
// while they follow the deck, else the deck's stream A; and the level that
// output plays at.
#pragma once
#include "player/decks/Deck.h"

namespace player::decks {

struct InUse {
  mutable DeckSound sound;
  qint32& stream;
  qint32& channel;
  int volume;
};

InUse InUseOf(const Deck& d);

// The deck's loop stream that is heard: B when the active-stream number is
// 2, A for any other value.
struct LoopStream {
  qint32& stream;
  qint32& channel;
};
LoopStream ActiveLoopStream(const Deck& d);
LoopStream WaitingLoopStream(const Deck& d);

}  // namespace player::decks
