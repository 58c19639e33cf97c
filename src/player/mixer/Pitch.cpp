// PitchMove: the one place a deck's pitch changes.
#include <cmath>

#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "player/decks/DeckVariables.h"
#include "player/mixer/DeckEngines.h"
#include "player/mixer/PercentText.h"
#include "player/mixer/Pitch.h"
#include "player/window/Knobs.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

constexpr double kKnobOffset = 1300;  // knob top = frequency - 1300
constexpr double kKnobTop = 30982, kKnobBottom = 53823;
constexpr double kPaintBelow = 31982;  // where a request below the range paints the knob
constexpr double kPaintAboveBy = 200;  // and one above it, below the stored position

// The deck's song plays on its own engine's two channels (the second one
// while a loop plays), or on the headphones while cued there.
void ApplyFrequency(int index, double hertz) {
  using namespace modVariables;
  if (index == 0 ? bHPOnP1 : bHPOnP2) {
    SetChannelFrequency(3, lngHPChannel, hertz);
    return;
  }
  const int output = index + 1;
  SetChannelFrequency(output, index == 0 ? lngP1Channel : lngP2Channel, hertz);
  SetChannelFrequency(output, index == 0 ? lngP1ChannelB : lngP2ChannelB, hertz);
}

}  // namespace

void PitchMove(frmPlayer& frm, int index, float, float Y, bool redraw) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PitchMove")};
  double& stored = index == 0 ? frm.iP1PitchY : frm.iP2PitchY;
  const double left = PitchKnobColumn(index);
  const double wanted = Y;
  double y = wanted - kKnobOffset;
  if (!(y > kKnobTop)) y = kKnobTop;  // also a request that is no number
  else if (y >= kKnobBottom) y = kKnobBottom;
  stored = y;

  // The limits are exact as floats; a request that is no number counts as
  // one below the range, so it ends at the lowest rate, never at 0 Hz.
  const bool below = !(wanted >= kLowestHz);
  const bool above = wanted > kHighestHz;
  const double hertz = below ? kLowestHz : above ? kHighestHz : wanted;
  if (below) stored = y + 1;
  double paintAt = below ? kPaintBelow : above ? y + kPaintAboveBy : y;

  t.step([&] { ApplyFrequency(index, std::round(hertz)); });
  if (redraw) t.step([&] { PaintKnob(frm.picPitch(index), frm.picSLider(0).Picture(), left, paintAt); });
  // The label tells the request itself inside the range, not its rounding.
  t.step([&] {
    frm.dblPitchShown[index] = PercentChange(kNominalHz, hertz, 2);
    frm.lblPitch(index).setCaption(PercentText(frm.dblPitchShown[index]));
  });
}

namespace {

void PitchPointer(frmPlayer& frm, const char* procedure, int Index, int Button, float X, float Y) {
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  const QString& song = (Index == 0 ? frm.DeckP1 : frm.DeckP2).sFilename;
  if (!frm.bStartup && song.isEmpty()) return;
  if (Button == 1) t.step([&] { PitchMove(frm, Index, X, Y, true); });
}

}  // namespace

void picPitch_MouseDown(frmPlayer& frm, int Index, int Button, int, float X, float Y) {
  PitchPointer(frm, "picPitch_MouseDown", Index, Button, X, Y);
}

void picPitch_MouseMove(frmPlayer& frm, int Index, int Button, int, float X, float Y) {
  PitchPointer(frm, "picPitch_MouseMove", Index, Button, X, Y);
}

}  // namespace player::mixer
