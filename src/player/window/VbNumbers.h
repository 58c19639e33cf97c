// How the settings turn stored text into numbers: what counts as numeric,
// the two roundings and the range checks of the fields they fill.
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

namespace player {

// An optional sign, digits with an optional decimal point and fraction
// (or a point and digits), blanks allowed before and after.
bool IsNumeric(QStringView text);
// The value of a numeric text (callers check IsNumeric first).
double NumericValue(QStringView text);

// To the nearest whole number, halves away from zero ("rounded").
double RoundAway(double value);
// To the nearest whole number, halves to the even neighbour ("as a whole number").
double RoundEven(double value);

// Whether a 16-bit field can take the value.
bool FitsInteger(double whole);
// The value as a 16-bit or 32-bit field takes it; raises error 6 "Overflow"
// outside the field's range.
std::int16_t ToInteger(double whole);
std::int32_t ToLong(double whole);

}  // namespace player
