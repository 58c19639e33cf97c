// The end of a song, found by the fast tick.
#include "player/decks/DeckTickSteps.h"

#include "platform/Clock.h"
#include "player/autodj/AutoDJNext.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/PlayPause.h"
#include "player/mixer/Crossfade.h"
#include "player/window/PlayerVariables.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/Decks.h"
#include "player/decks/InUse.h"
#include "player/decks/KeyLock.h"
#include "player/displays/TitleScroller.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

void AutoDJHandOver(frmPlayer& frm) {
  using namespace modVariables;
  if (!bAutoDJ || (!bFadeToP2 && !bFadeToP1)) return;
  const int outgoing = bFadeToP2 ? 1 : 2, incoming = 3 - outgoing;
  const Deck out = DeckOf(frm, outgoing);
  DeckSound sound = out.sound();
  if (out.lngChannel != 0 && sound.FSOUND_GetPaused(out.lngChannel)) return;
  const bool songEnded = sound.FSOUND_Stream_GetTime(out.lngStream) - sound.FSOUND_Stream_GetLengthMs(out.lngStream) == 0;
  const bool faderAtEnd = outgoing == 1 ? iCrossfade >= 255 : iCrossfade <= -255;
  if (!songEnded && !faderAtEnd) return;
  // The deck's own stream, never the headphones': the Auto-DJ runs only
  // while neither deck is cued.
  EndSong(frm, outgoing, InUse{sound, out.lngStream, out.lngChannel, out.iVolume},
          sound.FSOUND_IsPlaying(out.lngChannel));
  (outgoing == 1 ? bFadeToP2 : bFadeToP1) = false;
  bAutoDJFadeStart = false;
  mixer::CrossfadeMove(frm, 1, 0, true);
  const Deck in = DeckOf(frm, incoming);
  const auto paused = [](const Deck& d) { return d.lngChannel == 0 || d.sound().FSOUND_GetPaused(d.lngChannel); };
  if (paused(out) && paused(in)) {
    lblPlayerPlay_Click(frm, incoming);
    autodj::AutoDJNotice(QStringLiteral("Playing Player %1...").arg(incoming));
    bNotifiedOfAutoDJHeadphone = false;
  }
  // On the monotonic clock, which the one-second tick measures the wait on.
  sngAutoDJNextTime = platform::clock().Monotonic();
  bAutoDJNextPending = true;
  iAutoDJNextPlayer = qint16(outgoing);
  ClearEndedDeck(frm, outgoing);
}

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
  // The load's play is over: played again, the song counts again.
  d.s.bPlayDue = false;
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
