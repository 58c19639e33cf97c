/*
 * Wraps one output's sound engine: the constructor picks the engine by output number once, and
 * each call forwards its handles to that engine, turning a byte length or a fractional millisecond
 * into the engine's int argument.
 */
#include "player/decks/DeckSound.h"

#include <cmath>

#include "audio/Engines.h"
#include "platform/sound/Fsound.h"
#include "platform/sound/SoundEngine.h"

namespace player::decks {
namespace {

// Any number other than 1 or 2 selects the third engine.
sound::SoundEngine& EngineOf(int iPlayer) {
  switch (iPlayer) {
    case 1: return modFMod::Engine();
    case 2: return modFMod2::Engine();
    default: return modFMod3::Engine();
  }
}

}  // namespace

DeckSound::DeckSound(int iPlayer) : engine_(EngineOf(iPlayer)) {}

qint32 DeckSound::FSOUND_Stream_Open(const QByteArray& image, qint64 length) {
  // A length of zero or less, or one beyond the image, opens nothing and returns 0, so the engine
  // is never told of more bytes than the image holds; the length is then narrowed to int.
  if (length <= 0 || length > image.size()) return 0;
  return engine_.Stream_Open(image, sound::FSOUND_LOADMEMORY | sound::FSOUND_MPEGACCURATE, 0,
                             static_cast<int>(length));
}

qint32 DeckSound::FSOUND_Stream_Open(const QString& path) {
  return engine_.Stream_Open(path, sound::FSOUND_MPEGACCURATE, 0, 0);
}

qint32 DeckSound::FSOUND_Stream_PlayEx(qint32 stream, bool paused) {
  // FSOUND_FREE lets the engine choose any free channel; the returned channel is what callers keep
  // as the deck's channel handle.
  return engine_.Stream_PlayEx(sound::FSOUND_FREE, stream, 0, paused);
}

void DeckSound::FSOUND_Stream_Stop(qint32 stream) { engine_.Stream_Stop(stream); }
void DeckSound::FSOUND_Stream_Close(qint32 stream) { engine_.Stream_Close(stream); }
qint32 DeckSound::FSOUND_Stream_GetTime(qint32 stream) const { return engine_.Stream_GetTime(stream); }

void DeckSound::FSOUND_Stream_SetTime(qint32 stream, double milliseconds) {
  // std::nearbyint under the default rounding mode rounds halves to even: 10.5 becomes 10, 11.5
  // becomes 12, 10.4 becomes 10.
  engine_.Stream_SetTime(stream, static_cast<int>(std::nearbyint(milliseconds)));
}

qint32 DeckSound::FSOUND_Stream_GetLengthMs(qint32 stream) const { return engine_.Stream_GetLengthMs(stream); }
bool DeckSound::FSOUND_GetPaused(qint32 channel) const { return engine_.GetPaused(channel); }
void DeckSound::FSOUND_SetPaused(qint32 channel, bool paused) { engine_.SetPaused(channel, paused); }
bool DeckSound::FSOUND_IsPlaying(qint32 channel) const { return engine_.IsPlaying(channel); }
void DeckSound::FSOUND_SetVolume(qint32 channel, int volume) { engine_.SetVolume(channel, volume); }
int DeckSound::FSOUND_GetVolume(qint32 channel) const { return engine_.GetVolume(channel); }
int DeckSound::FSOUND_GetFrequency(qint32 channel) const { return engine_.GetFrequency(channel); }
void DeckSound::FSOUND_SetFrequency(qint32 channel, int hertz) { engine_.SetFrequency(channel, hertz); }
qint32 DeckSound::FSOUND_FX_Enable(int fxType) { return engine_.FX_Enable(sound::FSOUND_SYSTEMCHANNEL, fxType); }
void DeckSound::FSOUND_FX_Disable() { engine_.FX_Disable(sound::FSOUND_SYSTEMCHANNEL); }

void DeckSound::FSOUND_FX_SetFlanger(qint32 fx, float wetDryMix, float depth, float feedback, float frequency,
                                     int waveform, float delay, int phase) {
  engine_.FX_SetFlanger(fx, wetDryMix, depth, feedback, frequency, waveform, delay, phase);
}

void DeckSound::FSOUND_FX_SetEcho(qint32 fx, float wetDryMix, float feedback, float leftDelay, float rightDelay,
                                  int panDelay) {
  engine_.FX_SetEcho(fx, wetDryMix, feedback, leftDelay, rightDelay, panDelay);
}

void DeckSound::CloseStream(qint32& stream, qint32& channel) {
  // A stream of 0 is not stopped or closed, yet both handles are still zeroed, so a second call
  // finds 0 and only zeroes them again.
  if (stream != 0) {
    engine_.Stream_Stop(stream);
    engine_.Stream_Close(stream);
  }
  stream = 0;
  channel = 0;
}

}  // namespace player::decks
