// Tag texts are cut at read to a length that every display and list can
// take: a tagging tool can store a whole text file as a title, and such a
// text would be copied into every list row, every INI and the ticker (whose
// fitting counts character positions in 16 bits).
#pragma once
#include <QString>

namespace songs {

// The most UTF-16 units of a tag text kept: far more than any title or
// artist a DJ reads on a deck.
constexpr qsizetype kMaxTagText = 1024;

// `text` cut to kMaxTagText units, never between the two halves of a
// character outside the Basic Multilingual Plane.
inline QString CroppedTagText(QString text) {
  if (text.size() <= kMaxTagText) return text;
  text.truncate(kMaxTagText);
  if (text.back().isHighSurrogate()) text.chop(1);
  return text;
}

}  // namespace songs
