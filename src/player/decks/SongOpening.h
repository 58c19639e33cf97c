// What every way of putting a song on an output shares: which files count
// as songs, the message when a stream will not play, and the whole seconds
// the progress bars count in.
#pragma once
#include <QString>

namespace player::decks {

inline const QString kNoSound = QStringLiteral("There was an error playing the song!");

// An ordinary file: hidden files count as missing, as the search did.
bool IsSongFile(const QString& sFile);

// A song time in ms, rounded to whole seconds.
qint16 WholeSeconds(double milliseconds);

}  // namespace player::decks
