// The steps of the volume knobs of the sound-device window. One mouse-move
// event while dragging moves a knob one step, however far the pointer went:
// 5 on an output (engine volume 0-255), 1000 on the master (0-65535).
// Levels are on a 0-10 scale; labels and pictures show the level from
// before the step. Rounding is half to even throughout.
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

// The master knob: its level (one decimal) and one step.
double MasterLevel(int value);
int MasterStep(int value, Drag drag);
// Picture (1-11) and label of the master knob at a level.
int MasterPicture(double level);
QString MasterPercent(double level);

}  // namespace audio
