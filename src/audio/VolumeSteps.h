// The steps of the volume knobs of the sound-device window. One mouse-move
// event while dragging moves an output knob one step, however far the
// pointer went: 5 (engine volume 0-255); its level is on a 0-10 scale, and
// its label and picture show the level from before the step. The master
// (0-65535) moves 1000 a step, one step an event in both windows: here its
// picture and label show the level from before the step (MasterLevel); on
// the main window's volume panel they show the value after the step.
// Rounding is half to even unless said otherwise.
#pragma once
#include <QString>

namespace audio {

// How a drag moved the pointer between two move events.
enum class Drag { Down, Up, Still };
Drag DragDirection(double y, double lastY);

// The three output knobs round their level differently, so their steps
// near the limits differ (deck 1 reaches 255 from 249, deck 2 one event
// later, the headphones jump to 0 below 13 and to 255 from 238).
enum class LevelRounding { OneDecimal, None, Whole };

struct OutputKnob {
  LevelRounding rounding;
  double Level(int volume) const;
  // The volume after one step from `volume`.
  int Step(int volume, Drag drag) const;
};

inline constexpr OutputKnob kDeck1Knob{LevelRounding::OneDecimal};
inline constexpr OutputKnob kDeck2Knob{LevelRounding::None};
inline constexpr OutputKnob kHeadphoneKnob{LevelRounding::Whole};

// An output knob's label for a level: "51%", never above "100%".
QString OutputPercent(double level);
// The picture (1-11) of an output knob at an engine volume.
int OutputPicture(int volume);

// The master after `steps` steps.
int MasterStep(int value, Drag drag, int steps = 1);
// The sound-device window's master knob while dragged: the level (0-10, one
// decimal) of a value, and the picture (1-11) and label ("53%") of a level.
double MasterLevel(int value);
int MasterPicture(double level);
QString MasterPercent(double level);
// The master knob's picture (1-11) at a value, and its label: while dragged
// the value's percentage, taken to one decimal and then to a whole number
// with halves up (9476 shows 15%); when loaded in tens (32768 shows 50%).
int MasterKnobPicture(int value);
QString MasterStepLabel(int value);
QString MasterLoadLabel(int value);

}  // namespace audio
