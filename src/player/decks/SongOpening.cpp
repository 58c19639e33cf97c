/*
 * These are the checks that run before a song reaches a deck or the headphones. They decide
 * whether a path is a visible regular file and whether its tags and bytes make a playable song.
 * They also open the headphone channel and show the no-sound message when it fails.
 */
#include "player/decks/SongOpening.h"

#include <QFileInfo>
#include <cmath>

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/VbError.h"
#include "platform/sound/SoundEngine.h"
#include "player/decks/DeckSound.h"
#include "player/decks/Decks.h"
#include "player/decks/SongTags.h"

namespace player::decks {

bool IsSongFile(const QString& sFile) {
  if (sFile.isEmpty()) return false;
  const QFileInfo info(sFile);
  return info.isFile() && !info.isHidden();
}

bool SongOpens(const QString& sFile, QByteArray& image) {
  // A refused sample rate ends the check before any of the file's bytes are read.
  if (RateRefused(ReadSongTags(sFile))) return false;
  try {
    image = ReadSongImage(sFile);
  } catch (const platform::VbError&) {
    return false;  // the deck's own load says why
  }
  // The stream gets the file's bytes, not the image's spare byte.
  return sound::SoundEngine::IsSong(QByteArray::fromRawData(image.constData(), image.size() - 1));
}

bool OpenHeadphoneChannel(DeckSound& hp, frame::Trap& t) {
  using namespace modVariables;
  if (lngHPStream != 0) t.step([&] { lngHPChannel = hp.FSOUND_Stream_PlayEx(lngHPStream, true); });
  if (t.left()) return false;
  // On any failure, whatever headphone stream and channel exist are closed.
  if (lngHPStream != 0 && lngHPChannel > 0) return true;
  hp.CloseStream(lngHPStream, lngHPChannel);
  return false;
}

bool StartHeadphoneChannel(DeckSound& hp, frame::Trap& t) {
  if (OpenHeadphoneChannel(hp, t)) return true;
  if (!t.left()) frame::AddNewBasicMessage(kNoSound);
  return false;
}

// nearbyint follows the current rounding mode, which rounds half to even by default: 2500 ms gives
// 2, and 3500 ms gives 4.
qint16 WholeSeconds(double milliseconds) { return static_cast<qint16>(std::nearbyint(milliseconds / 1000)); }

}  // namespace player::decks
