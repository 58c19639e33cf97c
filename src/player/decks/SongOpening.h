// What every way of putting a song on an output shares: which files count
// as songs, the message when a stream will not play, the start of the
// headphones' channel, and the whole seconds the progress bars count in.
#pragma once
#include <QString>

namespace frame {
class Trap;
}

namespace player::decks {

class DeckSound;

inline const QString kNoSound = QStringLiteral("There was an error playing the song!");

// An ordinary file: hidden files count as missing, as the search did.
bool IsSongFile(const QString& sFile);

// Starts, paused, the headphones' channel on the stream just opened as
// lngHPStream. When the stream or its channel failed, closes both and says
// so. True when the headphones hold a paused channel.
bool StartHeadphoneChannel(DeckSound& hp, frame::Trap& t);

// A song time in ms, rounded to whole seconds.
qint16 WholeSeconds(double milliseconds);

}  // namespace player::decks
