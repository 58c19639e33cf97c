#include "platform/sound/Channel.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/fx/Vectorized.h"

namespace sound {

namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;

// Frame `i` of a song of `end` frames; silence outside it.
inline void FrameAt(const DecodedSong& song, int64_t i, int64_t end, float& l, float& r) {
  if (i < 0 || i >= end) {
    l = r = 0.0f;
    return;
  }
  const int16_t* f = song.Frame(i);
  l = f[0] * kSampleScale;
  r = f[1] * kSampleScale;
}

// Adds `count` samples times `gain` to `out`: the normal-speed mix, every
// block of every playing channel, on AVX2 where there is one.
SOUND_VECTOR_CLONES void AddScaled(const int16_t* in, int count, float gain, float* out) {
  for (int k = 0; k < count; ++k) out[k] += gain * in[k];
}

// Four-point, third-order Hermite interpolation between frames x0 and x1 at
// fraction t: smooth enough for pitch and jog changes, cheap enough for three
// engines on one callback.
inline float Hermite(float xm1, float x0, float x1, float x2, float t) {
  const float c1 = 0.5f * (x1 - xm1);
  const float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
  const float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
  return ((c3 * t + c2) * t + c1) * t + x0;
}

inline void Interpolate(const DecodedSong& song, double pos, int64_t end, float& l, float& r) {
  const int64_t i = int64_t(pos);
  const float t = float(pos - double(i));
  if (t == 0.0f) {
    FrameAt(song, i, end, l, r);
    return;
  }
  float l0, r0, l1, r1, l2, r2, l3, r3;
  FrameAt(song, i - 1, end, l0, r0);
  FrameAt(song, i, end, l1, r1);
  FrameAt(song, i + 1, end, l2, r2);
  FrameAt(song, i + 2, end, l3, r3);
  l = Hermite(l0, l1, l2, l3, t);
  r = Hermite(r0, r1, r2, r3, t);
}

}  // namespace

bool Channel::MixInto(float* out, int frames) {
  Stream& s = *stream;
  const int64_t seek = s.seekRequest.exchange(-1, std::memory_order_acq_rel);
  if (seek >= 0) {
    s.position = double(seek);
    sounding = false;  // a jump in the song: nothing to glide from
  }
  const DecodedSong& song = *s.song;
  // Complete before Available: once complete, the count read after is final.
  const bool complete = song.Complete();
  const int64_t available = song.Available();
  const float targetGain = std::clamp(volume.load(std::memory_order_relaxed), 0, 255) / 255.0f;
  const double targetSpeed = frequency.load(std::memory_order_relaxed) / double(kNativeRate);
  if (!sounding) {
    gain = targetGain;
    speed = targetSpeed;
  }
  if (!complete && s.position + std::max(speed, targetSpeed) * frames + 3 > double(available)) {
    sounding = false;  // waits for the decoder, standing still
    return false;
  }
  const int64_t end = complete ? available : INT64_MAX;
  if (s.position >= double(end)) {
    Reached(end);
    return true;
  }

  if (speed == 1.0 && targetSpeed == 1.0 && gain == targetGain && s.position == std::floor(s.position)) {
    // Normal speed from a whole frame: the decoded frames as they are.
    int64_t p = int64_t(s.position);
    int done = 0;
    while (done < frames && p < end) {
      const int n = int(std::min<int64_t>({frames - done, end - p, DecodedSong::ContiguousFrom(p)}));
      AddScaled(song.Frame(p), 2 * n, gain * kSampleScale, out + 2 * done);
      done += n;
      p += n;
    }
    s.position = double(p);
    if (done < frames) {
      Reached(end);
      return true;
    }
  } else {
    const double speedStep = (targetSpeed - speed) / frames;
    const float gainStep = (targetGain - gain) / float(frames);
    double pos = s.position, sp = speed;
    float g = gain;
    for (int i = 0; i < frames; ++i) {
      if (pos >= double(end)) {
        Reached(end);
        return true;
      }
      float l, r;
      Interpolate(song, pos, end, l, r);
      out[2 * i] += g * l;
      out[2 * i + 1] += g * r;
      sp += speedStep;
      g += gainStep;
      pos += std::max(sp, 0.0);
    }
    s.position = pos;
  }
  gain = targetGain;
  speed = targetSpeed;
  sounding = true;
  s.heard.store(s.position, std::memory_order_relaxed);
  // What the next block will read, with the four points around each frame.
  song.Prefetch(int64_t(s.position) - 1, int64_t(std::ceil(speed * frames)) + 4);
  return true;
}

void Channel::Reached(int64_t end) {
  Stream& s = *stream;
  s.position = double(end);
  s.heard.store(double(end), std::memory_order_relaxed);
  s.ended.store(true, std::memory_order_relaxed);
  sounding = false;
  state.store(Ended, std::memory_order_release);
}

}  // namespace sound
