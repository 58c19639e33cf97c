/*
 * The two automatic brakes are armed and run here. Activate arms one of them and marks the deck's
 * effect panel. AutoBrakeStep, called repeatedly, pauses and waits for the echo brake, or loops
 * and fades for the skip brake. Both brakes end through BackToCue and Readouts. CancelDeckEffects
 * clears the whole effect state, brake flags included.
 */
#include "player/mixer/BrakeAuto.h"

#include <cmath>

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "player/mixer/FxDeck.h"
#include "player/mixer/PlayerControls.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// How long the Echo Brake keeps the deck paused before it returns it to its
// cue: 400 ticks of a sixtieth of a second.
constexpr double kEchoWaitSeconds = 400.0 / 60.0;

void Activate(frmPlayer& frm, int number, const QString& sBrake) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ActivateP%1AutoBrake").arg(number)};
  const FxDeck x = FxOf(frm, number);
  // No brake is armed while the deck plays on the headphones.
  if (x.d.bHPOn) return;
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Activate Player %1 Auto Brake: ").arg(number) + sBrake); });
  decks::DeckSound sound = x.d.sound();
  AutoBrakeState& b = x.fx.brake;
  if (sBrake == QLatin1String("Echo Brake")) {
    t.step([&] { sound.FSOUND_FX_SetEcho(x.d.s.lngEchoID, 50.0f, 50.0f, 1000.0f, 1000.0f, 0); });
    t.step([&] {
      // The start is set 200 ms back, so the echo phase ends 800 ms of stream time after
      // activation.
      b.lngEchoBrakeStart = sound.FSOUND_Stream_GetTime(x.d.lngStream) - 200;
      b.bEchoPlaying = true;
    });
  } else if (sBrake == QLatin1String("Skip Brake")) {
    // The target is 700 ms back, and the start is the current time. Every step that finds the
    // stream at or past the start jumps back to the target, so that stretch repeats while the
    // volume falls.
    t.step([&] { b.lngSkipBrakeTarget = sound.FSOUND_Stream_GetTime(x.d.lngStream) - 700; });
    t.step([&] {
      b.lngSkipBrakeStart = sound.FSOUND_Stream_GetTime(x.d.lngStream);
      b.bSkipRunning = true;
    });
  } else {
    // An unknown brake name arms nothing and changes no picture or label.
    return;
  }
  // The armed picture is shown on the panel, and the manual, auto and brake-type labels are
  // hidden.
  t.step([&] { frm.picFXSettings(x.panel()).setPicture(frm.imgTimerPics.ListImages(x.picBrakeArmed()).Picture); });
  for (int hidden : {x.lblManual(), x.lblAuto(), x.lblBrakeType()})
    t.step([&] { frm.lblFXSettings(hidden).hide(); });
}

// The end of either brake: the transport view back and the read-outs reset.
void BackToCue(frmPlayer& frm, const FxDeck& x, decks::DeckSound& sound) {
  // The deck's transport controls are restored first. Then the deck is paused and moved to its
  // cue, rounded half to even.
  x.number() == 1 ? TurnOnPlayer1Controls(frm) : TurnOnPlayer2Controls(frm);
  sound.FSOUND_SetPaused(x.d.lngChannel, true);
  sound.FSOUND_Stream_SetTime(x.d.lngStream, RoundEven(x.d.s.CuePresetTime));
}

void Readouts(frmPlayer& frm, const FxDeck& x) {
  frm.lblFXSettings(x.lblCurrent()).setCaption(PercentCaption(0));
  frm.lblFXSettings(x.lblBrakeType()).setCaption(QStringLiteral("None Sel."));
}

}  // namespace

void ActivateP1AutoBrake(frmPlayer& frm, const QString& sBrake) { Activate(frm, 1, sBrake); }
void ActivateP2AutoBrake(frmPlayer& frm, const QString& sBrake) { Activate(frm, 2, sBrake); }

// The whole effect state is reset to its defaults, so any brake in progress stops at its next
// step.
void CancelDeckEffects(frmPlayer& frm, int deck) { FxOf(frm, deck).fx = FxDeckState{}; }

void AutoBrakeStep(frmPlayer& frm, int deck) {
  const FxDeck x = FxOf(frm, deck);
  AutoBrakeState& b = x.fx.brake;
  decks::DeckSound sound = x.d.sound();
  auto& current = frm.lblFXSettings(x.lblCurrent());

  // Once 1000 ms past the start, the echo phase becomes the wait phase, timed on the monotonic
  // clock.
  if (b.bEchoPlaying && sound.FSOUND_Stream_GetTime(x.d.lngStream) >= b.lngEchoBrakeStart + 1000) {
    sound.FSOUND_SetPaused(x.d.lngChannel, true);
    b.bEchoPlaying = false;
    b.lngEchoBrakeStart = 0;
    b.bEchoWaiting = true;
    b.sngEchoBrakeWaitStart = platform::clock().Monotonic();
  }
  if (b.bEchoWaiting) {
    current.setCaption(QStringLiteral("Wait.."));
    // The wait is 400/60 s, about 6.67 s.
    if (platform::clock().Monotonic() - b.sngEchoBrakeWaitStart >= kEchoWaitSeconds) {
      BackToCue(frm, x, sound);
      // The flanger and echo are both reset to their neutral settings.
      sound.FSOUND_FX_SetFlanger(x.d.s.lngFlangerID, 0, 0, 0, 10.0f, 0, 2.0f, 4);
      sound.FSOUND_FX_SetEcho(x.d.s.lngEchoID, 0, 0, 1000.0f, 1000.0f, 0);
      b.bEchoWaiting = false;
      b.sngEchoBrakeWaitStart = 0;
      Readouts(frm, x);
    }
  }
  if (b.bSkipRunning) {
    // The volume falls by 1 per step: from 255 it takes 252 steps to reach 3, the first level
    // below 4.
    const int volume = sound.FSOUND_GetVolume(x.d.lngChannel) - 1;
    sound.FSOUND_SetVolume(x.d.lngChannel, volume);
    if (sound.FSOUND_Stream_GetTime(x.d.lngStream) >= b.lngSkipBrakeStart)
      sound.FSOUND_Stream_SetTime(x.d.lngStream, b.lngSkipBrakeTarget);
    // The volume is shown as a share of 255: 128 shows as 50.
    current.setCaption(QStringLiteral("Vol: ") + PercentCaption(static_cast<int>(std::lround(volume * 100.0 / 255))));
    if (sound.FSOUND_GetVolume(x.d.lngChannel) < 4) {
      BackToCue(frm, x, sound);
      b.bSkipRunning = false;
      b.lngSkipBrakeTarget = 0;
      b.lngSkipBrakeStart = 0;
      // Full volume is restored only after the deck is paused at its cue.
      sound.FSOUND_SetVolume(x.d.lngChannel, 255);
      Readouts(frm, x);
    }
  }
}

}  // namespace player::mixer
