#include "player/mixer/Crossfade.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "platform/ProgramState.h"
#include "player/mixer/DeckEngines.h"
#include "player/mixer/PercentText.h"
#include "player/window/Knobs.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

constexpr int kCentreMarker = 124;          // picPLMenu: the marker above the track's middle
constexpr int kMarkerCentred = 67, kMarkerOff = 68;  // imgTimerPics: yellow, blue
constexpr double kKnobHalf = 30;            // half the knob's width, in crossfader units
constexpr double kKnobLeftmost = -255, kKnobRightmost = 200;
constexpr float kCentre = 0.1801718f;       // what the centring controls pass

// The lowered deck keeps its volume less that share of it, halves to even.
int Lowered(int volume, float percent) {
  if (std::fabs(percent) >= 100) return 0;
  const double cut = std::nearbyint(std::fabs(double(percent)) * 0.01 * volume);
  return volume - static_cast<int>(cut);
}

}  // namespace

float CrossfadePercent(double x) {
  if (std::isnan(x)) return 0;
  if (x < -255) return 100;
  if (x > 255) return -100;
  // The two-decimal percent, then to a whole number with halves away from
  // zero; computed, never read back from a text.
  const double whole = std::round(PercentChange(255, x + 255, 2));
  return whole == 0 ? 0.0f : static_cast<float>(whole);
}

void CrossfadeMove(frmPlayer& frm, float X, float, bool) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CrossfadeMove")};
  const double x = X;
  double knob = x < -255 ? kKnobLeftmost : x > 255 ? kKnobRightmost : x - kKnobHalf;
  if (!(knob > kKnobLeftmost)) knob = kKnobLeftmost;  // also a position that is no number
  else if (knob >= kKnobRightmost) knob = kKnobRightmost;
  frm.iCrossfadeX = knob;
  t.step([&] { PaintKnob(*frm.picCrossfade, frm.picSLider(2).Picture(), knob, 0); });
  float percent = 0;
  t.step([&] { percent = CrossfadePercent(x); });
  t.step([&] { ChangePlayerVolumes(frm, percent, true); });
}

void ChangePlayerVolumes(frmPlayer& frm, float percent, bool store) {
  using namespace modVariables;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangePlayerVolumes")};
  if (store) frm.iCrossFadePercent = percent;
  // A fader outside the engine's range plays at the nearer end of it.
  const int v1 = ClampVolume(iP1Fader), v2 = ClampVolume(iP2Fader);
  t.step([&] {
    if (percent < 0) {
      iP1Volume = qint16(Lowered(v1, percent));
      iP2Volume = qint16(v2);
      SetChannelVolume(1, lngP1Channel, iP1Volume);
      SetChannelVolume(2, lngP2Channel, iP2Volume);
    } else if (percent > 0) {
      iP2Volume = qint16(Lowered(v2, percent));
      iP1Volume = qint16(v1);
      SetChannelVolume(2, lngP2Channel, iP2Volume);
      SetChannelVolume(1, lngP1Channel, iP1Volume);
    } else {  // 0, -0, or no number: the centre
      iP1Volume = qint16(v1);
      iP2Volume = qint16(v2);
      SetChannelVolume(1, lngP1Channel, iP1Volume);
      SetChannelVolume(2, lngP2Channel, iP2Volume);
    }
  });
  t.step([&] {
    const int marker = percent != 0 && !std::isnan(percent) ? kMarkerOff : kMarkerCentred;
    frm.picPLMenu()(kCentreMarker).setPicture(frm.imgTimerPics.ListImages(marker).Picture);
  });
  // The meters show what the engines report; a closed channel reads 0.
  t.step([&] { frm.progPlayerVolumes(0).setValue(std::clamp(ChannelVolume(1, lngP1Channel), 0, 255)); });
  t.step([&] { frm.progPlayerVolumes(1).setValue(std::clamp(ChannelVolume(2, lngP2Channel), 0, 255)); });
}

void picCrossfade_MouseDown(frmPlayer& frm, int Button, int, float X, float Y) {
  if (Button == 1) CrossfadeMove(frm, X, Y, true);
}

void picCrossfade_MouseMove(frmPlayer& frm, int Button, int, float X, float Y) {
  if (Button == 1) CrossfadeMove(frm, X, Y, true);
}

// Kept within the fader's own range: steps past its end would change
// nothing the DJ hears yet have to be stepped back one by one before the
// other key moved the fader again, and past 16 bits they would fail.
void CrossfadeStep(frmPlayer& frm, int step) {
  modVariables::iCrossfade = std::clamp(modVariables::iCrossfade + step, -255, 255);
  CrossfadeMove(frm, static_cast<float>(modVariables::iCrossfade), 0, true);
}

void CrossfadeCentre(frmPlayer& frm) {
  CrossfadeMove(frm, kCentre, 0, true);
  modVariables::iCrossfade = 0;
}

}  // namespace player::mixer
