// The cue states of a deck that does not loop: none -> marked (a click takes
// the position) -> set (a click confirms and pauses); a stop returns to none,
// a load to set.
#include "player/decks/CueButton.h"

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "player/mixer/BeatLights.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/InUse.h"
#include "player/decks/KeyLock.h"
#include "player/mixer/JogPictures.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

// The stream and channel the loop plays on now, and the level it plays at.
struct LoopOutput {
  mutable DeckSound sound;
  qint32 stream, channel;
  int level;
};

LoopOutput LoopOutputOf(const Deck& d) {
  using namespace modVariables;
  if (d.bHPOn) return {DeckSound(3), lngHPStream, lngHPChannel, iHPVolume};
  const LoopStream active = ActiveLoopStream(d);
  return {d.sound(), active.stream, active.channel, d.iVolume};
}

// The loop back to its start, paused. The channel is muted before events
// run, so a tick that runs meanwhile hears nothing of it; what plays after
// them is what is parked. The events may end the loop or switch its
// stream: pausing and seeking the channel chosen before them would then
// act on a stream that no longer plays the loop (or is closed), and the
// song itself would go on from wherever it stands.
void LoopToStart(const Deck& d, frame::Trap& t) {
  const LoopOutput muted = LoopOutputOf(d);
  t.step([&] { muted.sound.FSOUND_SetVolume(muted.channel, 0); });
  t.step([] { platform::DoEvents(); });
  if (!d.s.Loop) {
    t.step([&] { muted.sound.FSOUND_SetVolume(muted.channel, muted.level); });
    return;
  }
  const LoopOutput now = LoopOutputOf(d);
  t.step([&] { now.sound.FSOUND_SetPaused(now.channel, true); });
  t.step([&] { now.sound.FSOUND_Stream_SetTime(now.stream, d.s.LoopStart); });
  t.step([&] { now.sound.FSOUND_SetVolume(now.channel, now.level); });
  if (now.channel != muted.channel) t.step([&] { muted.sound.FSOUND_SetVolume(muted.channel, muted.level); });
}

}  // namespace

void lblPlayerStop_Click(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlayer%1Stop_Click").arg(deck)};
  const Deck d = DeckOf(frm, deck);
  DeckState& s = d.s;
  modErrorHandling::LogEvent(deck == 1 ? QStringLiteral("Player 1 Cue") : QStringLiteral("Player 2 Stop"));
  if (s.Loop) return LoopToStart(d, t);
  const InUse out = InUseOf(d);
  if (out.channel == 0) return;
  if (s.bCuePreset) {
    s.bCueSet = true;
    s.bCuePreset = false;
    t.step([&] { out.sound.FSOUND_SetPaused(out.channel, true); });
  } else if (!s.bCueSet) {
    t.step([&] {
      s.CuePresetTime = out.sound.FSOUND_Stream_GetTime(out.stream);
      s.bCuePreset = true;
    });
  }
}

void lblPlayerStop_MouseDown(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlayer%1Stop_MouseDown").arg(deck)};
  const Deck d = DeckOf(frm, deck);
  if (d.s.bCueSet) {
    const InUse out = InUseOf(d);
    // Tested before the deck sounds, so that it starts in step with the
    // other deck's lights.
    t.step([&] {
      if (out.sound.FSOUND_GetPaused(out.channel) && DeckOf(frm, 3 - deck).lngChannel != 0 && d.s.bBeatSet) {
        mixer::AlignBeatLights(frm, deck);
        d.s.bBeatSet = true;
      }
    });
    t.step([&] { out.sound.FSOUND_SetPaused(out.channel, false); });
    d.s.bPreview = true;
  }
  t.step([&] { mixer::ChangeJogPictureDown(frm, deck, true); });
}

void lblPlayerStop_MouseUp(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlayer%1Stop_MouseUp").arg(deck)};
  const Deck d = DeckOf(frm, deck);
  if (d.s.bCueSet && !d.s.bCuePreset) {
    const InUse out = InUseOf(d);
    t.step([&] { out.sound.FSOUND_SetPaused(out.channel, true); });
    t.step([&] { out.sound.FSOUND_Stream_SetTime(out.stream, d.s.CuePresetTime); });
    d.s.bPreview = false;
    t.step([&] { SetKeyLock(frm, deck, false, false); });
  }
  t.step([&] { mixer::ChangeJogPictureUp(frm, deck, true); });
}

void lblPlayerStop_DblClick(frmPlayer&, int) {}

}  // namespace player::decks
