// What every way of putting a song on an output shares: which files count
// as songs and which open, the message when a stream will not play, the
// start of the headphones' channel, and the whole seconds the progress bars
// count in.
#pragma once
#include <QByteArray>
#include <QString>

namespace frame {
class Trap;
}

namespace player::decks {

class DeckSound;

inline const QString kNoSound = QStringLiteral("There was an error playing the song!");

// An ordinary file: hidden files count as missing, as the search did.
bool IsSongFile(const QString& sFile);

// Whether a deck takes `sFile`, by the tests its load makes: the rate of an
// MP3, and sound that the sound engine finds in the bytes, read into
// `image` (as ReadSongImage reads them) for the load to open. Asked before
// a song's file is written to (its ID), so that one the deck then refuses
// is left as it was.
bool SongOpens(const QString& sFile, QByteArray& image);

// Starts, paused, the headphones' channel on the stream just opened as
// lngHPStream. When the stream or its channel failed, closes both. True
// when the headphones hold a paused channel.
bool OpenHeadphoneChannel(DeckSound& hp, frame::Trap& t);
// The same, saying on the ticker when the stream will not play.
bool StartHeadphoneChannel(DeckSound& hp, frame::Trap& t);

// A song time in ms, rounded to whole seconds.
qint16 WholeSeconds(double milliseconds);

}  // namespace player::decks
