/*
 * Turns engine volumes and master values into knob levels, pictures and labels, and computes the
 * value after one drag step. Every function is pure and takes its rounding from the two helpers.
 */
#include "audio/VolumeSteps.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

// Half to even, as every rounding of the knobs.
double roundEven(double x) { return std::nearbyint(x); }
// 3.25 gives 32.5, rounded to 32, so 3.2.
double roundOneDecimal(double x) { return roundEven(x * 10.0) / 10.0; }

}  // namespace

Drag DragDirection(double y, double lastY) {
  return y > lastY ? Drag::Down : y < lastY ? Drag::Up : Drag::Still;
}

double OutputKnob::Level(int volume) const {
  const double level = volume / 25.0;
  switch (rounding) {
    case LevelRounding::OneDecimal: return roundOneDecimal(level);
    case LevelRounding::Whole: return roundEven(level);
    case LevelRounding::None: break;
  }
  return level;
}

int OutputKnob::Step(int volume, Drag drag) const {
  const double level = Level(volume);
  // Headphones at 12: the level 0.48 rounds to 0, so one step goes straight to 0.
  if (drag == Drag::Down) return volume >= 5 && level != 0 ? volume - 5 : 0;
  // Deck 1 at 249: the level 9.96 rounds to 10.0, so the next step is 255. Deck 2 keeps 9.96 and
  // steps to 254 first.
  if (drag == Drag::Up) return volume <= 250 && level != 10 ? volume + 5 : 255;
  return volume;
}

QString OutputPercent(double level) {
  const int percent = int(roundEven(level * 10.0));
  return QString::number(percent >= 100 ? 100 : percent) + '%';
}

// Volume 255 gives 10.2, rounded to 10, so picture 11.
int OutputPicture(int volume) { return int(roundEven(volume / 25.0)) + 1; }

double MasterLevel(int value) { return roundOneDecimal(value / 6553.0); }

int MasterPicture(double level) { return int(roundEven(level + 1.0)); }

QString MasterPercent(double level) { return QString::number(int(roundEven(level * 10.0))) + '%'; }

int MasterStep(int value, Drag drag, int steps) {
  // In 64 bits: no number of steps can wrap the sum.
  const qint64 change = qint64(steps) * 1000;
  if (drag == Drag::Down) return int(std::max<qint64>(value - change, 0));
  if (drag == Drag::Up) return int(std::min<qint64>(value + change, 65535));
  return value;
}

int MasterKnobPicture(int value) { return 1 + int(roundEven(value / 6553.0)); }

QString MasterStepLabel(int value) {
  // 32768 gives 50.005, which is 50.0 to one decimal; adding 0.5 and flooring gives 50%.
  return QString::number(int(std::floor(roundOneDecimal(value / 655.3) + 0.5))) + '%';
}

QString MasterLoadLabel(int value) { return QString::number((MasterKnobPicture(value) - 1) * 10) + '%'; }

}  // namespace audio
