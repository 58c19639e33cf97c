// One sound engine: an output device, the streams it plays and the effects and
// spectrum of its mixed output. The player runs three of them (deck 1, deck 2,
// headphones), each independent; engines on one device mix there.
//
// Calls are made from one thread (the player's window thread); the sound
// card's callback runs on its own. Handles are integers and 0 is none: a call
// on a closed or stale handle does nothing and reports failure (false, 0 or
// -1 as documented) with FSOUND_ERR_INVALID_PARAM in GetError().
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/sound/Fsound.h"

namespace sound {

class SoundEngine {
 public:
  // Where Init sends the sound. Auto: driver 0 is the default sound card,
  // driver n the n-th of OutputDevices(); with no sound card at all driver 0
  // plays into a silent output that keeps real time. Silent: always that
  // silent output. Manual: no device and no clock; time moves only when
  // Render is called (for tests and benchmarks).
  enum class Output { Auto, Silent, Manual };

  SoundEngine();
  ~SoundEngine();
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  // The sound cards' output devices in a stable order: driver n is entry n-1.
  static QStringList OutputDevices();

  // --- Engine ---------------------------------------------------------------
  // Before Init; false (FSOUND_ERR_BUSY) while initialised.
  bool SetOutput(Output output);
  bool SetDriver(int driver);
  bool SetBufferSize(int milliseconds);
  // mixRate must be 44100. Flags: FSOUND_INIT_GLOBALFOCUS,
  // FSOUND_INIT_ENABLESYSTEMCHANNELFX. False with GetError() set when the
  // device is missing or will not open.
  bool Init(int mixRate, int maxSoftwareChannels, int flags);
  // Stops and releases every stream, channel and effect and the device.
  void Close();
  // The code of the last failed call (FSOUND_ERRORS).
  int GetError() const;

  // --- Streams --------------------------------------------------------------
  // From a memory image of a song file (mode includes FSOUND_LOADMEMORY). The
  // bytes are shared, never copied: the stream keeps them alive, and streams
  // on the same image share one decoding. offset/length select a part of the
  // image (length 0: to its end). 0 when the bytes are no sound this engine
  // decodes (MP3, Ogg Vorbis, WMA; WAV with FSOUND_PROGRAMSOUND), with
  // GetError() set. A song is cut at the length DecodedSong keeps.
  int Stream_Open(const QByteArray& image, int mode, int offset, int length);
  // From a file (mode without FSOUND_LOADMEMORY), read whole at once.
  int Stream_Open(const QString& path, int mode, int offset, int length);
  // Whether Stream_Open would take `image` for a song: the same test,
  // without an engine or a stream.
  static bool IsSong(const QByteArray& image);
  // Plays the stream on `channel` (FSOUND_FREE: any free channel); returns
  // the channel handle, or -1. A stream plays on at most one channel: playing
  // it again moves it. Play starts sounding at once; PlayEx may start paused.
  // `dspUnit` is accepted for the caller's sake and not used.
  int Stream_Play(int channel, int stream);
  int Stream_PlayEx(int channel, int stream, int dspUnit, bool paused);
  bool Stream_Stop(int stream);   // frees its channel; the position stays
  bool Stream_Close(int stream);
  // Position in milliseconds, exact: after SetTime(t), GetTime() is t until
  // the stream plays on, and the next sound heard is the one at t. At the
  // end GetTime() equals GetLengthMs() and the channel stops.
  bool Stream_SetTime(int stream, int milliseconds);
  int Stream_GetTime(int stream) const;
  // Until decoding reaches the end this is the file's own estimate; from then
  // on the exact length.
  int Stream_GetLengthMs(int stream) const;

  // --- Channels (and FSOUND_SYSTEMCHANNEL for the whole output) -------------
  bool SetPaused(int channel, bool paused);
  bool GetPaused(int channel) const;
  bool SetVolume(int channel, int volume);  // 0..255, clamped
  int GetVolume(int channel) const;
  // Hz; f plays at f/44100 of normal speed, gliding smoothly between values.
  // Clamped to 0..kMaxFrequency.
  bool SetFrequency(int channel, int frequency);
  int GetFrequency(int channel) const;
  bool IsPlaying(int channel) const;
  static constexpr int kMaxFrequency = 8 * kNativeRate;

  // --- Effects on FSOUND_SYSTEMCHANNEL (needs FSOUND_INIT_ENABLESYSTEMCHANNELFX)
  // Adds an effect (FSOUND_FX_ECHO, FSOUND_FX_FLANGE) at the end of the
  // system channel's chain; returns its id, or -1.
  int FX_Enable(int channel, int fxType);
  bool FX_Disable(int channel);  // removes every effect of the chain
  // DirectX 8 parameter ranges; values outside them are clamped.
  bool FX_SetFlanger(int fxId, float wetDryMix, float depth, float feedback, float frequency,
                     int waveform, float delay, int phase);
  bool FX_SetEcho(int fxId, float wetDryMix, float feedback, float leftDelay, float rightDelay,
                  int panDelay);

  // --- Spectrum of the mixed output ------------------------------------------
  int DSP_GetFFTUnit() const;  // the unit's handle (never 0)
  bool DSP_SetActive(int dspUnit, bool active);
  // kSpectrumSize values from 0 to 1, from the last ~25 ms of output; valid
  // until the next call on this engine. nullptr while the engine is closed
  // or the FFT unit is off.
  const float* DSP_GetSpectrum();

  // --- Manual output ----------------------------------------------------------
  // Mixes the next `frames` frames into `interleaved` (stereo float), as the
  // sound card would. Only with Output::Manual after Init; else silence.
  void Render(float* interleaved, int frames);
  std::vector<float> Render(int frames);

  // Blocks the sound card asked for and got silence because the engine was
  // busy (a structural change held its lock) or the song was not decoded yet.
  long Underruns() const;

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sound
