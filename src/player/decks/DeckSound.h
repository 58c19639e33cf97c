// The sound-engine calls of the decks, on the engine of one output: 1 deck
// 1, 2 deck 2, 3 the headphones. Every call goes to that output's own
// engine, so a handle never reaches another engine. Handles are passed as
// they are, 0 included: a call on 0 or a closed handle does nothing and
// reports failure the engine's way.
#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace sound {
class SoundEngine;
}

namespace player::decks {

class DeckSound {
 public:
  explicit DeckSound(int iPlayer);

  // A stream on the first `length` bytes of a song's memory image (from
  // memory, accurate seeking); 0 when the bytes are no song.
  qint32 FSOUND_Stream_Open(const QByteArray& image, qint64 length);
  // A stream on the song file itself (accurate seeking); 0 when it is no song.
  qint32 FSOUND_Stream_Open(const QString& path);
  // Plays the stream on any free channel, paused or not; the channel, or a
  // value of 0 or less when none.
  qint32 FSOUND_Stream_PlayEx(qint32 stream, bool paused);
  void FSOUND_Stream_Stop(qint32 stream);
  void FSOUND_Stream_Close(qint32 stream);
  qint32 FSOUND_Stream_GetTime(qint32 stream) const;
  // Milliseconds, halves rounded to the even millisecond.
  void FSOUND_Stream_SetTime(qint32 stream, double milliseconds);
  qint32 FSOUND_Stream_GetLengthMs(qint32 stream) const;
  // Non-zero when the channel is paused. Ask only for a channel that is not 0.
  bool FSOUND_GetPaused(qint32 channel) const;
  void FSOUND_SetPaused(qint32 channel, bool paused);
  // The channel still exists, paused or not: it has not run to its end.
  bool FSOUND_IsPlaying(qint32 channel) const;
  void FSOUND_SetVolume(qint32 channel, int volume);
  int FSOUND_GetVolume(qint32 channel) const;
  int FSOUND_GetFrequency(qint32 channel) const;
  void FSOUND_SetFrequency(qint32 channel, int hertz);
  // Effects on the engine's system channel (-1000).
  qint32 FSOUND_FX_Enable(int fxType);
  void FSOUND_FX_Disable();
  void FSOUND_FX_SetFlanger(qint32 fx, float wetDryMix, float depth, float feedback, float frequency, int waveform,
                            float delay, int phase);
  void FSOUND_FX_SetEcho(qint32 fx, float wetDryMix, float feedback, float leftDelay, float rightDelay, int panDelay);

  // Stops and closes `stream` when it is open and sets both handles to 0,
  // so that no one touches the closed stream through an old handle.
  void CloseStream(qint32& stream, qint32& channel);

  // A channel that exists and is not paused. A song that has run to its end
  // has no channel left, whatever handle its deck still holds.
  bool IsPlaying(qint32 channel) const {
    return channel != 0 && FSOUND_IsPlaying(channel) && !FSOUND_GetPaused(channel);
  }

 private:
  sound::SoundEngine& engine_;
};

}  // namespace player::decks
