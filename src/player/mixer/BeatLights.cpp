/*
 * The beat lights of both decks are stepped, rested and aligned here, all from the two beat
 * timers. Each tick checks whether the deck is heard and has a beat set, then either advances its
 * light or puts it to rest. Every step reads the shown picture back, so the picture itself is the
 * only state of a light.
 */
#include "player/mixer/BeatLights.h"

#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "audio/SoundState.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

void Advance(frmPlayer& frm, int deck, const char* procedure) {
  // The step runs inside a Trap named after the calling procedure.
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  t.step([&] {
    const int shown = BeatFrame(frm, deck);
    // Frames 18 to 21 go up by one. Any other frame goes back to 19: 22 does, and so does 0 from a
    // foreign picture.
    ShowBeatFrame(frm, deck, shown >= kBeatOff && shown < kBeatFirst + 3 ? shown + 1 : kBeatFirst);
  });
}

void TimerBeat(frmPlayer& frm, int deck) {
  if (frm.bStartup) return;
  decks::Deck d = decks::DeckOf(frm, deck);
  // The channel heard: the headphones' while they carry the deck's song.
  const qint32 heard = d.bHPOn ? modVariables::lngHPChannel : d.lngChannel;
  // Index 3 is used when the headphones carry the deck, otherwise the deck's own number.
  const decks::DeckSound engine(d.bHPOn ? 3 : deck);
  // Channel 0 counts as paused, so the engine is never asked about a channel that isn't there.
  const bool paused = heard == 0 || engine.FSOUND_GetPaused(heard);
  if (d.s.bBeatSet && d.lngChannel != 0 && !paused) {
    deck == 1 ? AdvanceP1BeatLights(frm) : AdvanceP2BeatLights(frm);
  } else {
    RestBeatLight(frm, deck);
  }
}

}  // namespace

platform::Timer& BeatTimer(frmPlayer& frm, int deck) { return deck == 1 ? frm.TimerBeatP1 : frm.TimerBeatP2; }

int BeatFrame(frmPlayer& frm, int deck) {
  const pictures::Picture& shown = frm.picBeatLights(deck - 1).Picture();
  // A picture from any other image list reads as 0, and the next step then starts at 19.
  return shown.List() == frm.imgTimerPics.Name() ? shown.Number() : 0;
}

void ShowBeatFrame(frmPlayer& frm, int deck, int frame) {
  frm.picBeatLights(deck - 1).setPicture(frm.imgTimerPics.ListImages(frame).Picture);
}

void AdvanceP1BeatLights(frmPlayer& frm) { Advance(frm, 1, "AdvanceP1BeatLights"); }
void AdvanceP2BeatLights(frmPlayer& frm) { Advance(frm, 2, "AdvanceP2BeatLights"); }

void TimerBeatP1_Timer(frmPlayer& frm) { TimerBeat(frm, 1); }
void TimerBeatP2_Timer(frmPlayer& frm) { TimerBeat(frm, 2); }

void AlignBeatLights(frmPlayer& frm, int deck) {
  frm.TimerBeatP1.setEnabled(false);
  frm.TimerBeatP2.setEnabled(false);
  // The index is deck minus one, and 2 - deck is the other deck: deck 1 reads index 1, deck 2
  // reads index 0.
  frm.picBeatLights(deck - 1).setPicture(frm.picBeatLights(2 - deck).Picture());
  frm.TimerBeatP1.setEnabled(true);
  frm.TimerBeatP2.setEnabled(true);
}

void RestBeatLight(frmPlayer& frm, int deck) {
  if (BeatFrame(frm, deck) == kBeatOff) return;
  ShowBeatFrame(frm, deck, kBeatOff);
  decks::DeckOf(frm, deck).s.bBeatSet = false;
  BeatTimer(frm, deck).setEnabled(false);
}

void WireBeatLights(frmPlayer& frm) {
  frm.TimerBeatP1.setHandler([&frm] { TimerBeatP1_Timer(frm); });
  frm.TimerBeatP2.setHandler([&frm] { TimerBeatP2_Timer(frm); });
  // A press or click on a light does nothing.
  frm.picBeatLights.Each([](int, controls::PictureBox& light) {
    // The handlers are empty, which replaces any earlier handler on each light.
    light.Click = [] {};
    light.MouseDown = [](int, int, float, float) {};
  });
}

}  // namespace player::mixer
