// The change from a base to a value as a percentage of the base, the number
// the pitch labels show and the crossfader's law takes. The number is
// computed once and only formatted for show: nothing reads it back from its
// text, so the desktop's decimal separator can never change a volume.
#pragma once
#include <QString>

namespace player::mixer {

// (base - value) / base * 100, rounded to `decimals` places, halves to the
// even neighbour. A base of 0 is an error (VbError 11, division by zero).
double PercentChange(double base, double value, double decimals);

// The text of a percentage: the shortest plain form of the number, with the
// desktop's decimal separator and no grouping, then " %" ("-2.04 %", "0 %").
QString PercentText(double percent);

// PercentText(PercentChange(NumA, NumB, ExpressedTo)).
QString CalcPercChange(double NumA, double NumB, double ExpressedTo);

}  // namespace player::mixer
