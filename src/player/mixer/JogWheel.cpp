#include "player/mixer/JogWheel.h"

#include <algorithm>
#include <cmath>

#include "frame/Trap.h"
#include "platform/Clock.h"
#include "player/mixer/FxAmount.h"
#include "player/mixer/FxDeck.h"
#include "player/mixer/JogTarget.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

bool OnRing(double X, double Y) {
  const double distance = std::sqrt(X * X + Y * Y);
  return distance >= 1600 && distance <= 2100;
}

// The bottom of the wheel, where the angle runs over from 360 to 0.
bool BottomCrossing(int A, int reference) {
  return (A >= 0 && A <= 5 && reference >= 355 && reference <= 360) ||
         (A >= 355 && A <= 360 && reference >= 0 && reference <= 5);
}

// The turn from `reference` to `A` the short way round, -180 to 180:
// positive counter-clockwise.
int Turn(int A, int reference) {
  int delta = (A - reference) % 360;
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return delta;
}

// The song step of a deck: a jump on a playing deck, else a 10 ms move of
// the held-wheel search or of the cue preset.
void SongStep(frmPlayer& frm, const FxDeck& x, int s, frame::Trap& t) {
  // The time between steps on the monotonic clock: the time of day starts
  // again at midnight, and the first step after it would jump 2000 ms
  // however slowly the wheel turned.
  const double now = platform::clock().Monotonic();
  const double e = (now - frm.sngJogStepTime) * 60;
  const JogTarget target = TargetOf(x.d);
  decks::DeckSound sound = target.sound;
  decks::DeckState& deck = x.d.s;
  int jump = 0;
  const auto bounded = [&](double position) {
    if (s > 0) return std::min(position, static_cast<double>(sound.FSOUND_Stream_GetLengthMs(target.stream)));
    return std::max(position, 0.0);
  };
  if (!x.fx.bFFPreset && !deck.bCuePreset) {
    jump = e < 0.5 ? 2000 : e < 1 ? 1000 : 200;
  } else if (x.fx.bFFPreset) {
    t.step([&] {
      x.fx.FFTime = bounded(x.fx.FFTime + s * 10);
      sound.FSOUND_Stream_SetTime(target.stream, x.fx.FFTime);
      deck.CuePresetTime = x.fx.FFTime;
    });
  } else {
    t.step([&] {
      deck.CuePresetTime = bounded(deck.CuePresetTime + s * 10);
      sound.FSOUND_Stream_SetTime(target.stream, deck.CuePresetTime);
      if (x.one() && s < 0) deck.CueTime = deck.CuePresetTime;
    });
  }
  frm.sngJogStepTime = now;
  if (jump != 0 && target.channel != 0)
    t.step([&] { sound.FSOUND_Stream_SetTime(target.stream, sound.FSOUND_Stream_GetTime(target.stream) + s * jump); });
}

// One frame on in the wheel's cycle (`s` 1, clockwise) or back (-1).
void TurnPicture(frmPlayer& frm, const FxDeck& x, int s) {
  controls::PictureBox& wheel = frm.picJog(x.d.index());
  const int first = EffectViewOn(frm, x.number()) ? x.jogEffectFace() : x.jogFace();
  for (int k = 0; k < 4; ++k) {
    if (wheel.Picture() != frm.imgJog.ListImages(first + k).Picture) continue;
    wheel.setPicture(frm.imgJog.ListImages(first + (k + 4 + s) % 4).Picture);
    return;
  }
}

}  // namespace

double RadiansToDegrees(double radians) { return radians * (180 / 3.14159265358979); }

int JogAngle(double X, double Y) {
  double angle = RadiansToDegrees(std::atan2(X, -Y));
  if (angle < 0) angle += 360;
  return static_cast<int>(std::floor(angle + 0.5));
}

void picJog_MouseDown(frmPlayer& frm, int Index, int Button, float X, float Y) {
  if (Button != controls::vbLeftButton || !OnRing(X, Y)) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picJog_MouseDown")};
  const FxDeck x = FxOf(frm, Index + 1);
  frm.iJogDown = 1;
  const JogTarget target = TargetOf(x.d);
  decks::DeckSound sound = target.sound;
  t.step([&] {
    if (EffectViewOn(frm, x.number()) || x.d.s.sFilename.isEmpty() || target.channel == 0) return;
    if (!sound.FSOUND_GetPaused(target.channel)) return;
    x.fx.bFFPreset = true;
    sound.FSOUND_SetPaused(target.channel, false);
    x.fx.FFTime = sound.FSOUND_Stream_GetTime(target.stream);
  });
  frm.iJogAngle = JogAngle(X, Y);
}

void picJog_MouseMove(frmPlayer& frm, int Index, int Button, float X, float Y) {
  if (Button != controls::vbLeftButton) return;
  const int A = JogAngle(X, Y);
  if (frm.iJogDown != 1) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picJog_MouseMove")};
  if (BottomCrossing(A, frm.iJogAngle)) {
    frm.iJogAngle = A;
    return;
  }
  const int turn = Turn(A, frm.iJogAngle);
  if (turn >= -4 && turn <= 4) return;
  // The angle grows counter-clockwise: a clockwise turn makes it smaller.
  const int s = turn < 0 ? 1 : -1;
  const FxDeck x = FxOf(frm, Index + 1);
  if (EffectViewOn(frm, 1) || EffectViewOn(frm, 2)) {
    const QString direction = s > 0 ? QStringLiteral("CW") : QStringLiteral("CCW");
    t.step([&] { x.one() ? ChangeP1FX(frm, direction) : ChangeP2FX(frm, direction); });
  } else {
    SongStep(frm, x, s, t);
  }
  t.step([&] { TurnPicture(frm, x, s); });
  frm.iJogAngle = A;
}

void picJog_MouseUp(frmPlayer& frm, int Button) {
  if (Button != controls::vbLeftButton || frm.iJogDown != 1) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picJog_MouseUp")};
  frm.iJogDown = 0;
  // A deck in its effect view searches on: a later release with its
  // transport view shown ends the search, and so do its stop and its next
  // song, which end everything the wheel left on the deck.
  for (int deck : {1, 2}) {
    const FxDeck x = FxOf(frm, deck);
    if (!x.fx.bFFPreset || EffectViewOn(frm, deck)) continue;
    x.fx.bFFPreset = false;
    const JogTarget target = TargetOf(x.d);
    decks::DeckSound sound = target.sound;
    t.step([&] { sound.FSOUND_SetPaused(target.channel, true); });
  }
}

}  // namespace player::mixer
