/*
 * Implements the player's sound calls over one Mixer and one Output. SetOutput, SetDriver and
 * SetBufferSize only work before Init, which builds the mixer and opens the chosen output; Close
 * takes both down, along with every stream. A stream wraps a DecodedSong under a positive handle
 * in `streams`; Stream_PlayEx puts it on a channel and returns a channel handle packing the
 * channel's index with a play count. A failing call leaves an FSOUND_ERRORS code for GetError;
 * binding channels to streams and changing the effect chain take the mixer's lock, while volume,
 * frequency and pause are atomics set without it.
 */
#include "platform/sound/SoundEngine.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/RegularFile.h"
#include "platform/sound/AudioThread.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Outputs.h"

namespace sound {

namespace {

// A channel handle is the channel's index in its low bits and the channel's
// use count above them, so a handle from an earlier use fails.
constexpr int kIndexBits = 12;
// 4096 channels; `handle & (kMaxChannels - 1)` keeps the low 12 bits, the index.
constexpr int kMaxChannels = 1 << kIndexBits;
// 2^19 - 1 = 524287, so a generation shifted left by 12 stays below 2^31 and every channel handle
// is positive.
constexpr int kGenerationLimit = (1 << (31 - kIndexBits)) - 1;
constexpr int kFftUnit = 1;

// Both round to nearest: 1000 ms is 44100 frames, and 22050 frames is 500 ms.
int64_t MsToFrames(double ms) { return std::llround(ms * kNativeRate / 1000.0); }
int FramesToMs(double frames) { return int(std::llround(frames * 1000.0 / kNativeRate)); }

}  // namespace

class SoundEngine::Impl {
 public:
  Output output = Output::Auto;
  int driver = 0;
  int bufferMs = 100;
  int flags = 0;
  int error = FSOUND_ERR_NONE;
  int generation = 0;
  int nextStream = 1;

  // Declared before mixer because the Mixer keeps a reference to it; members are destroyed in
  // reverse, so the spectrum outlives the mixer.
  fx::FrequencyAnalyzer spectrum;
  std::array<float, kSpectrumSize> spectrumValues{};
  // Destroyed in reverse: the output stops calling the mixer first.
  std::map<int, std::unique_ptr<Stream>> streams;
  std::unique_ptr<Mixer> mixer;
  std::unique_ptr<sound::Output> device;

  // Returns false so a bool call can end with `return Fail(code)`, and other calls with
  // `Fail(code), value`.
  bool Fail(int code) {
    error = code;
    return false;
  }
  bool Running() const { return mixer != nullptr; }

  Stream* StreamOf(int handle) {
    auto it = streams.find(handle);
    if (it == streams.end()) return Fail(FSOUND_ERR_INVALID_PARAM), nullptr;
    return it->second.get();
  }
  // The channel a handle names while it still plays its stream (paused or not).
  Channel* ChannelOf(int handle) {
    // Stream_PlayEx never hands out a handle of 0 or less. A handle from an earlier play of the
    // channel fails on the generation; one whose stream was stopped fails on the state.
    if (!mixer || handle <= 0) return Fail(FSOUND_ERR_INVALID_PARAM), nullptr;
    const int index = handle & (kMaxChannels - 1);
    if (index >= mixer->ChannelCount()) return Fail(FSOUND_ERR_INVALID_PARAM), nullptr;
    Channel& channel = mixer->ChannelAt(index);
    if (channel.generation != (handle >> kIndexBits) ||
        channel.state.load(std::memory_order_acquire) != Channel::Playing)
      return Fail(FSOUND_ERR_INVALID_PARAM), nullptr;
    return &channel;
  }
  // Takes the stream off its channel; its position stays.
  void Unplug(Stream& stream) {
    if (!stream.channel) return;
    Channel& channel = mixer->ChannelAt(stream.channel & (kMaxChannels - 1));
    auto lock = BlockingLock(mixer->Lock());
    // MixAdd holds this lock for all its mixing, so once it is taken no mix is reading
    // channel.stream.
    channel.state.store(Channel::Free, std::memory_order_relaxed);
    channel.stream = nullptr;
    stream.channel = 0;
  }
  // Scans from 0, so FSOUND_FREE gets the lowest channel not playing.
  int FreeChannel() const {
    for (int i = 0; i < mixer->ChannelCount(); ++i)
      if (mixer->ChannelAt(i).state.load(std::memory_order_acquire) != Channel::Playing) return i;
    return -1;
  }
};

SoundEngine::SoundEngine() : impl_(std::make_unique<Impl>()) {}
SoundEngine::~SoundEngine() { Close(); }

QStringList SoundEngine::OutputDevices() { return OutputDeviceNames(); }

bool SoundEngine::SetOutput(Output output) {
  if (impl_->Running()) return impl_->Fail(FSOUND_ERR_BUSY);
  impl_->output = output;
  return true;
}

bool SoundEngine::SetDriver(int driver) {
  if (impl_->Running()) return impl_->Fail(FSOUND_ERR_BUSY);
  if (driver < 0) return impl_->Fail(FSOUND_ERR_INVALID_PARAM);
  impl_->driver = driver;
  return true;
}

bool SoundEngine::SetBufferSize(int milliseconds) {
  if (impl_->Running()) return impl_->Fail(FSOUND_ERR_BUSY);
  if (milliseconds < 1 || milliseconds > 2000) return impl_->Fail(FSOUND_ERR_INVALID_PARAM);
  impl_->bufferMs = milliseconds;
  return true;
}

bool SoundEngine::Init(int mixRate, int maxSoftwareChannels, int flags) {
  Impl& d = *impl_;
  if (d.Running()) return d.Fail(FSOUND_ERR_BUSY);
  // Only 44100 Hz is mixed; the channel count is capped, so 10000 channels gives 4096.
  if (mixRate != kNativeRate || maxSoftwareChannels < 1) return d.Fail(FSOUND_ERR_INVALID_PARAM);
  d.mixer = std::make_unique<Mixer>(std::min(maxSoftwareChannels, kMaxChannels), d.spectrum);
  int error = FSOUND_ERR_NONE;
  // Manual opens nothing: the mixer only runs when Render is called.
  switch (d.output) {
    case Output::Manual:
      break;
    case Output::Silent:
      d.device = OpenSilentOutput(*d.mixer);
      break;
    case Output::Auto:
      // A machine without any sound card still plays, in silence, on the
      // default driver; a driver number that names no card fails.
      if (d.driver == 0 && OutputDeviceNames().isEmpty())
        d.device = OpenSilentOutput(*d.mixer);
      else
        d.device = OpenDeviceOutput(d.driver, d.bufferMs, *d.mixer, &error);
      break;
  }
  // Only the Auto case can set `error`; dropping the mixer keeps Running() false, so the engine
  // stays closed.
  if (error != FSOUND_ERR_NONE) {
    d.mixer.reset();
    return d.Fail(error);
  }
  d.flags = flags;
  // A successful Init clears any earlier error.
  d.error = FSOUND_ERR_NONE;
  return true;
}

void SoundEngine::Close() {
  Impl& d = *impl_;
  // The output goes first so no thread calls MixAdd any more, then the streams the channels point
  // at, then the mixer; on a closed engine this only resets flags.
  d.device.reset();
  d.streams.clear();
  d.mixer.reset();
  d.flags = 0;
}

int SoundEngine::GetError() const { return impl_->error; }

int SoundEngine::Stream_Open(const QByteArray& image, int mode, int offset, int length) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED), 0;
  if (offset < 0 || length < 0) return d.Fail(FSOUND_ERR_INVALID_PARAM), 0;
  const SoundKind kind = mode & FSOUND_PROGRAMSOUND ? SoundKind::ProgramSound : SoundKind::Song;
  int error = FSOUND_ERR_NONE;
  auto song = DecodedSong::Of(image, offset, length, &error, kind);
  if (!song) return d.Fail(error), 0;
  auto stream = std::make_unique<Stream>();
  stream->song = std::move(song);
  // Handles restart at 1 before reaching INT32_MAX, and the loop skips handles still open, so a
  // long-lived stream's handle is never given out twice; 0 stays the failure value.
  if (d.nextStream == INT32_MAX) d.nextStream = 1;
  while (d.streams.count(d.nextStream)) ++d.nextStream;
  const int handle = d.nextStream++;
  d.streams[handle] = std::move(stream);
  return handle;
}

int SoundEngine::Stream_Open(const QString& path, int mode, int offset, int length) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED), 0;
  QFile file(path);
  // An empty path or a missing file is FILE_NOTFOUND; a file that exists but fails OpenRegularFile
  // is FILE_BAD.
  if (path.isEmpty() || !file.exists()) return d.Fail(FSOUND_ERR_FILE_NOTFOUND), 0;
  if (!platform::OpenRegularFile(file, path)) return d.Fail(FSOUND_ERR_FILE_BAD), 0;
  // FSOUND_PROGRAMSOUND in `mode` passes through to the memory overload.
  return Stream_Open(file.readAll(), mode | FSOUND_LOADMEMORY, offset, length);
}

bool SoundEngine::IsSong(const QByteArray& image) {
  int error = FSOUND_ERR_NONE;
  // Needs no Init and touches no engine state, not even the error code.
  return Decoder::Open(image, 0, image.size(), SoundKind::Song, &error) != nullptr;
}

int SoundEngine::Stream_Play(int channel, int stream) { return Stream_PlayEx(channel, stream, 0, false); }

int SoundEngine::Stream_PlayEx(int channel, int streamHandle, int, bool paused) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED), -1;
  Stream* stream = d.StreamOf(streamHandle);
  if (!stream) return -1;
  // Unplugging first keeps a stream on one channel at a time: playing it again moves it and ends
  // its old channel handle.
  d.Unplug(*stream);
  // An explicit channel out of range is INVALID_PARAM; only FSOUND_FREE with every channel playing
  // is CHANNEL_ALLOC.
  const int index = channel == FSOUND_FREE ? d.FreeChannel() : channel;
  if (index < 0 || index >= d.mixer->ChannelCount())
    return d.Fail(channel == FSOUND_FREE ? FSOUND_ERR_CHANNEL_ALLOC : FSOUND_ERR_INVALID_PARAM), -1;
  Channel& slot = d.mixer->ChannelAt(index);
  // Another stream on the chosen channel is taken off it and keeps its position.
  if (slot.stream && slot.state.load(std::memory_order_acquire) == Channel::Playing)
    d.Unplug(*slot.stream);
  // A stream that played to its end starts again from the beginning.
  if (stream->ended.load(std::memory_order_relaxed)) stream->Seek(0);
  // One counter for the whole engine, cycling 1..524287: after 524287 comes 524287 % 524287 + 1 =
  // 1.
  d.generation = d.generation % kGenerationLimit + 1;
  {
    auto lock = BlockingLock(d.mixer->Lock());
    slot.stream = stream;
    slot.generation = d.generation;
    slot.paused.store(paused, std::memory_order_relaxed);
    // Every play starts at full volume and normal speed, whatever the channel had before.
    slot.volume.store(255, std::memory_order_relaxed);
    slot.frequency.store(kNativeRate, std::memory_order_relaxed);
    slot.sounding = false;
    // The state goes last, with release, so the acquire loads in ChannelOf and FreeChannel see the
    // fields above once they see Playing.
    slot.state.store(Channel::Playing, std::memory_order_release);
  }
  // Generation 3 on channel 5 gives (3 << 12) | 5 = 12293.
  stream->channel = (d.generation << kIndexBits) | index;
  return stream->channel;
}

bool SoundEngine::Stream_Stop(int streamHandle) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED);
  Stream* stream = d.StreamOf(streamHandle);
  if (!stream) return false;
  d.Unplug(*stream);
  return true;
}

bool SoundEngine::Stream_Close(int streamHandle) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED);
  Stream* stream = d.StreamOf(streamHandle);
  if (!stream) return false;
  d.Unplug(*stream);
  // Unplugged before erasing, so no channel keeps a pointer to the freed Stream.
  d.streams.erase(streamHandle);
  return true;
}

bool SoundEngine::Stream_SetTime(int streamHandle, int milliseconds) {
  Impl& d = *impl_;
  Stream* stream = d.Running() ? d.StreamOf(streamHandle) : nullptr;
  // Not running gives UNINITIALIZED; an unknown handle keeps the INVALID_PARAM that StreamOf set.
  if (!stream) return d.Running() ? false : d.Fail(FSOUND_ERR_UNINITIALIZED);
  // Negative times seek to 0 and times past the end to the last frame: 1000 ms is frame 44100.
  const int64_t frame = std::clamp<int64_t>(MsToFrames(milliseconds), 0, stream->song->LengthFrames());
  stream->Seek(frame);
  return true;
}

int SoundEngine::Stream_GetTime(int streamHandle) const {
  Stream* stream = impl_->Running() ? impl_->StreamOf(streamHandle) : nullptr;
  // 0 both for an unknown handle and for a stream at its start.
  return stream ? FramesToMs(stream->Position()) : 0;
}

int SoundEngine::Stream_GetLengthMs(int streamHandle) const {
  Stream* stream = impl_->Running() ? impl_->StreamOf(streamHandle) : nullptr;
  return stream ? FramesToMs(double(stream->song->LengthFrames())) : 0;
}

bool SoundEngine::SetPaused(int channel, bool paused) {
  Impl& d = *impl_;
  // A closed engine falls through to ChannelOf, which refuses the negative handle with
  // INVALID_PARAM.
  if (channel == FSOUND_SYSTEMCHANNEL && d.Running()) {
    d.mixer->systemPaused.store(paused, std::memory_order_relaxed);
    return true;
  }
  Channel* c = d.ChannelOf(channel);
  if (!c) return false;
  c->paused.store(paused, std::memory_order_relaxed);
  return true;
}

bool SoundEngine::GetPaused(int channel) const {
  Impl& d = *impl_;
  if (channel == FSOUND_SYSTEMCHANNEL && d.Running())
    return d.mixer->systemPaused.load(std::memory_order_relaxed);
  Channel* c = d.ChannelOf(channel);
  return c && c->paused.load(std::memory_order_relaxed);
}

bool SoundEngine::SetVolume(int channel, int volume) {
  Channel* c = impl_->ChannelOf(channel);
  if (!c) return false;
  // Out-of-range volumes are clamped: 300 is stored as 255, -5 as 0.
  c->volume.store(std::clamp(volume, 0, 255), std::memory_order_relaxed);
  return true;
}

int SoundEngine::GetVolume(int channel) const {
  Channel* c = impl_->ChannelOf(channel);
  return c ? c->volume.load(std::memory_order_relaxed) : 0;
}

bool SoundEngine::SetFrequency(int channel, int frequency) {
  Channel* c = impl_->ChannelOf(channel);
  if (!c) return false;
  c->frequency.store(std::clamp(frequency, 0, kMaxFrequency), std::memory_order_relaxed);
  return true;
}

int SoundEngine::GetFrequency(int channel) const {
  Channel* c = impl_->ChannelOf(channel);
  return c ? c->frequency.load(std::memory_order_relaxed) : 0;
}

bool SoundEngine::IsPlaying(int channel) const {
  const int error = impl_->error;
  const bool playing = impl_->ChannelOf(channel) != nullptr;
  // error holds the code from before this call.
  impl_->error = error;  // "not playing" is an answer, not a failure
  return playing;
}

int SoundEngine::FX_Enable(int channel, int fxType) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED), -1;
  // Effects exist only on the system channel, only when Init was given
  // FSOUND_INIT_ENABLESYSTEMCHANNELFX, and only as echo or flanger.
  if (channel != FSOUND_SYSTEMCHANNEL || !(d.flags & FSOUND_INIT_ENABLESYSTEMCHANNELFX) ||
      (fxType != FSOUND_FX_ECHO && fxType != FSOUND_FX_FLANGE))
    return d.Fail(FSOUND_ERR_INVALID_PARAM), -1;
  auto& effects = d.mixer->Effects();
  // The Mixer reserves kMaxEffects entries, so this cap keeps the push_back under the lock from
  // reallocating.
  if (int(effects.size()) >= Mixer::kMaxEffects) return d.Fail(FSOUND_ERR_INVALID_PARAM), -1;
  // Built (and its delay lines allocated) before the lock is taken.
  SystemEffect effect;
  effect.type = fxType;
  if (fxType == FSOUND_FX_ECHO)
    effect.echo = std::make_unique<fx::Echo>();
  else
    effect.flanger = std::make_unique<fx::Flanger>();
  auto lock = BlockingLock(d.mixer->Lock());
  effects.push_back(std::move(effect));
  // The id is the effect's index in the chain; FX_Disable empties the chain, so every earlier id
  // stops working.
  return int(effects.size()) - 1;
}

bool SoundEngine::FX_Disable(int channel) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED);
  if (channel != FSOUND_SYSTEMCHANNEL) return d.Fail(FSOUND_ERR_INVALID_PARAM);
  std::vector<SystemEffect> removed;
  {
    auto lock = BlockingLock(d.mixer->Lock());
    // The swap leaves the chain without capacity, so it is reserved again for FX_Enable's
    // push_back.
    removed.swap(d.mixer->Effects());
    d.mixer->Effects().reserve(Mixer::kMaxEffects);
  }
  return true;  // `removed` frees the effects outside the lock
}

bool SoundEngine::FX_SetFlanger(int fxId, float wetDryMix, float depth, float feedback, float frequency,
                                int waveform, float delay, int phase) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED);
  auto& effects = d.mixer->Effects();
  // The id must name an effect of the matching kind: an echo's id passed here fails.
  if (fxId < 0 || fxId >= int(effects.size()) || !effects[size_t(fxId)].flanger)
    return d.Fail(FSOUND_ERR_INVALID_PARAM);
  effects[size_t(fxId)].flanger->SetParameters(
      fx::FlangerParameters{wetDryMix, depth, feedback, frequency, waveform, delay, phase});
  return true;
}

bool SoundEngine::FX_SetEcho(int fxId, float wetDryMix, float feedback, float leftDelay, float rightDelay,
                             int panDelay) {
  Impl& d = *impl_;
  if (!d.Running()) return d.Fail(FSOUND_ERR_UNINITIALIZED);
  auto& effects = d.mixer->Effects();
  if (fxId < 0 || fxId >= int(effects.size()) || !effects[size_t(fxId)].echo)
    return d.Fail(FSOUND_ERR_INVALID_PARAM);
  effects[size_t(fxId)].echo->SetParameters(
      fx::EchoParameters{wetDryMix, feedback, leftDelay, rightDelay, panDelay});
  return true;
}

int SoundEngine::DSP_GetFFTUnit() const { return kFftUnit; }

bool SoundEngine::DSP_SetActive(int dspUnit, bool active) {
  // The FFT unit, 1, is the only one.
  if (dspUnit != kFftUnit) return impl_->Fail(FSOUND_ERR_INVALID_PARAM);
  impl_->spectrum.SetActive(active);
  return true;
}

const float* SoundEngine::DSP_GetSpectrum() {
  Impl& d = *impl_;
  // The values are copied into spectrumValues, so the pointer stays valid until the next call.
  if (!d.Running() || !d.spectrum.IsActive()) return nullptr;
  d.spectrum.GetSpectrum(d.spectrumValues.data());
  return d.spectrumValues.data();
}

void SoundEngine::Render(float* interleaved, int frames) {
  // The buffer is always zeroed, even when nothing renders; frames below 0 count as 0. Only a
  // Manual engine mixes here, so no device thread mixes the same engine.
  std::fill(interleaved, interleaved + 2 * std::max(frames, 0), 0.0f);
  Impl& d = *impl_;
  if (!d.Running() || d.output != Output::Manual || frames <= 0) return;
  AudioThreadScope audioThread;
  d.mixer->MixAdd(interleaved, frames);
}

std::vector<float> SoundEngine::Render(int frames) {
  std::vector<float> out(size_t(std::max(frames, 0)) * 2);
  Render(out.data(), frames);
  return out;
}

// 0 before Init and after Close; each Init's new Mixer starts counting from 0.
long SoundEngine::Underruns() const { return impl_->mixer ? impl_->mixer->Underruns() : 0; }

}  // namespace sound
