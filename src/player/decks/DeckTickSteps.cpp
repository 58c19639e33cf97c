// The end of a song, found by the fast tick.
#include "player/decks/DeckTickSteps.h"

#include "player/window/PlayerVariables.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/Decks.h"
#include "player/decks/InUse.h"
#include "player/decks/KeyLock.h"
#include "player/displays/TitleScroller.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

void AutoDJHandOver(frmPlayer&) {}

void CheckEndOfSong(frmPlayer& frm, int deck) {
  const Deck d = DeckOf(frm, deck);
  const InUse source = InUseOf(d);
  // No channel, nothing that could have run out: an empty or stopped deck
  // is never stopped again, nor its headphones taken from it.
  if (source.channel == 0 || source.sound.FSOUND_GetPaused(source.channel)) return;
  const qint32 position = source.sound.FSOUND_Stream_GetTime(source.stream);
  const qint32 length = source.sound.FSOUND_Stream_GetLengthMs(source.stream);
  const bool playing = source.sound.FSOUND_IsPlaying(source.channel);
  CheckLoops(frm);
  if (position - length < -2 || modVariables::bAutoDJ) return;
  if (frm.lblPlayerTitle(d.firstTitle()).Caption() == displays::kDragSongHere) return;
  EndSong(frm, deck, source, playing);
}

void EndSong(frmPlayer& frm, int deck, const InUse& source, bool playing) {
  const Deck d = DeckOf(frm, deck);
  if (!playing) {
    deck == 1 ? StopPlayer1(frm, true) : StopPlayer2(frm, true);
    return;
  }
  source.sound.FSOUND_SetPaused(source.channel, true);
  source.sound.FSOUND_Stream_SetTime(source.stream, d.s.CuePresetTime);
  ClearEndedDeck(frm, deck);
}

void ClearEndedDeck(frmPlayer& frm, int deck) {
  SetKeyLock(frm, deck, false, false);
  DrawSongProgress(frm, deck - 1, 0, 100, 0);
}

}  // namespace player::decks
