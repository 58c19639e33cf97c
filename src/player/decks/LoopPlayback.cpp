// The loop check of the fast tick. A looping deck plays one of its two
// streams; once it is within the lead of the loop stop, the parked one
// starts at the loop start and the first fades, pauses and is parked there
// again. On the headphones the one stream jumps back to the start.
#include <algorithm>

#include "audio/SoundState.h"
#include "platform/Events.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckTickSteps.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/InUse.h"
#include "player/songinfo/LoopPreview.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

constexpr double kDeckLeadMs = 90;
constexpr double kHeadphoneLeadMs = 100;
constexpr int kFadeStep = 50;
// From the top of the volume scale the fade takes six steps; a volume that
// someone raises meanwhile never keeps it going.
constexpr int kMostFadeSteps = 6;

// How long before the stop the switch is made: the margin, but never more
// than half the loop, so a short loop still plays before it switches.
double Lead(const DeckState& s, double margin) { return std::min(margin, (s.LoopStop - s.LoopStart) / 2); }

// Whether the loop the switch began on is still the deck's: events run
// inside the switch, and a stop, a load or an unload may have replaced it.
bool Unchanged(const Deck& d, qint32 p, qint32 w) {
  return d.s.Loop && ActiveLoopStream(d).channel == w && WaitingLoopStream(d).channel == p;
}

void Switch(const Deck& d) {
  DeckSound sound = d.sound();
  const LoopStream playing = ActiveLoopStream(d);
  const LoopStream waiting = WaitingLoopStream(d);
  const qint32 P = playing.stream, p = playing.channel, w = waiting.channel;
  if (w == 0) {
    // No parked stream (a stopped deck started again on stream A alone):
    // the one stream goes back to the start.
    sound.FSOUND_Stream_SetTime(P, d.s.LoopStart);
    return;
  }
  sound.FSOUND_SetPaused(w, false);
  // Named active before events run: a check made meanwhile must measure the
  // stream just started, or it would find the old one still near the stop
  // and switch back, pausing the stream that had just begun.
  d.iLoopStream = d.iLoopStream == 2 ? 1 : 2;
  platform::DoEvents();
  if (!Unchanged(d, p, w)) return;
  int v = sound.FSOUND_GetVolume(p);
  for (int steps = 0; v > 0 && steps < kMostFadeSteps; ++steps) {
    sound.FSOUND_SetVolume(p, std::max(v - kFadeStep, 0));
    platform::DoEvents();
    if (!Unchanged(d, p, w)) return;
    v = sound.FSOUND_GetVolume(p);
  }
  sound.FSOUND_SetPaused(p, true);
  platform::DoEvents();
  if (!Unchanged(d, p, w)) return;
  sound.FSOUND_SetVolume(p, d.iVolume);
  sound.FSOUND_Stream_SetTime(P, d.s.LoopStart);
}

void CheckDeck(frmPlayer& frm, int deck) {
  const Deck d = DeckOf(frm, deck);
  const DeckState& s = d.s;
  if (!s.Loop) return;
  if (d.bHPOn) {
    DeckSound hp(3);
    if (modVariables::lngHPStream == 0) return;
    const double t = hp.FSOUND_Stream_GetTime(modVariables::lngHPStream);
    if (t + Lead(s, kHeadphoneLeadMs) >= s.LoopStop) hp.FSOUND_Stream_SetTime(modVariables::lngHPStream, s.LoopStart);
    return;
  }
  const LoopStream playing = ActiveLoopStream(d);
  // A paused loop stays where it stands; it never starts by itself.
  if (!d.sound().IsPlaying(playing.channel)) return;
  const double t = d.sound().FSOUND_Stream_GetTime(playing.stream);
  if (t + Lead(s, kDeckLeadMs) >= s.LoopStop) Switch(d);
}

}  // namespace

void CheckLoops(frmPlayer& frm) {
  if (frm.bStartup) return;
  if (frm.bPlayingTempLoop) songinfo::CheckForSongInfoLoopSkipping(frm);
  CheckDeck(frm, 1);
  CheckDeck(frm, 2);
}

}  // namespace player::decks
