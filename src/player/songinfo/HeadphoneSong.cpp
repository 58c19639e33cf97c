/*
 * Puts a song-info page's song on the headphones (deck sound 3) and plays it there. Both functions
 * work through the shared lngHPStream, lngHPChannel, bytHPFile and iHPVolume. Opening must come
 * first: PlayOnHeadphones plays whatever stream lngHPStream names.
 */
#include "player/songinfo/HeadphoneSong.h"

#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/SongOpening.h"

namespace player::songinfo {

using namespace modVariables;

bool OpenSongOnHeadphones(frmPlayer& frm, const QString& sFilename, frame::Trap& t) {
  decks::DeckSound hp(3);
  // The old stream is closed first, so a failed open leaves the headphones holding nothing.
  t.step([&] { hp.CloseStream(lngHPStream, lngHPChannel); });
  // An image under 2 bytes holds nothing beyond the spare byte.
  if (!t.step([&] { decks::GetFile2Bytes(frm, sFilename, 3); }) || bytHPFile.size() < 2) return false;
  // The image ends in a spare byte that is no part of the song.
  t.step([&] { lngHPStream = hp.FSOUND_Stream_Open(bytHPFile, bytHPFile.size() - 1); });
  return decks::OpenHeadphoneChannel(hp, t);
}

void PlayOnHeadphones(frame::Trap& t) {
  decks::DeckSound hp(3);
  // A channel that still exists is paused and is resumed. One that ran out is replaced by a new
  // channel.
  if (lngHPChannel != 0 && hp.FSOUND_IsPlaying(lngHPChannel)) {
    t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, false); });
  } else {
    t.step([&] { lngHPChannel = hp.FSOUND_Stream_PlayEx(lngHPStream, false); });
  }
  // The volume is set each time, because a new channel may have been made.
  t.step([&] { hp.FSOUND_SetVolume(lngHPChannel, iHPVolume); });
}

}  // namespace player::songinfo
