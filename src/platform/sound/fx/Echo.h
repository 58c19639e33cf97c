// The echo the decks put on their engine's system channel: a stereo delay
// with feedback, after the DirectX 8 echo whose parameters the player passes.
#pragma once
#include <atomic>

#include "platform/sound/SoundMemory.h"
#include "platform/sound/fx/Smoothed.h"

namespace sound::fx {

// The echo's parameters as the player passes them. Out-of-range values and
// NaN are clamped by Clamped(); NaN takes the neutral value given here.
struct EchoParameters {
  float WetDryMix = 0.0f;     // 0..100, % of the output that is echo
  float Feedback = 0.0f;      // 0..100, % of each echo fed back into the delay
  float LeftDelay = 1000.0f;  // 1..2000 ms
  float RightDelay = 1000.0f; // 1..2000 ms
  int PanDelay = 0;           // 0 or 1: swap left and right on each echo

  EchoParameters Clamped() const;
  bool operator==(const EchoParameters&) const = default;
};

// Processes interleaved stereo float blocks at 44100 Hz in place. Each
// channel's output is (1 - wet) * input + wet * its delay line, delays
// rounded to whole samples (1000 ms is 44100 samples).
//
// Threads: SetParameters and Clear may be called from any thread (the GUI);
// Process runs on the sound card's callback and never allocates, locks or
// logs. The delay lines are allocated once, at construction, for the longest
// delay. The parameters travel through relaxed atomics, one per value: each
// value is read whole, and a block that sees some values of a new call and
// some of the old one lasts one block, hidden by the smoothing below. Nothing
// else is published through them, so no stronger ordering is needed.
//
// Smoothness: the mix, the feedback and the pan swap glide to their new values
// over a few milliseconds; a new delay time cross-fades from the old read
// position to the new one, so a change mid-play makes no click.
//
// Feedback above 99% acts as 99%: the echoes then fade very slowly, but the
// loop can never gather sound without end.
//
// With PanDelay 1 each echo is fed back into the other channel's delay, so
// the echoes bounce between the channels and their spacing alternates between
// the left and the right delay. At WetDryMix 0 the output is the input.
//
// While the mix rests at 0 nothing is heard of the lines, so the echo only
// writes the input into them (no feedback, no reads) and takes new delays and
// feedback at once: turned up again, it echoes what just played, never sound
// from before it was turned down.
class Echo {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr float kMaxDelayMs = 2000.0f;

  Echo();

  void SetParameters(const EchoParameters& parameters);
  // The parameters in force once the glides end (clamped).
  EchoParameters Parameters() const;
  // Empties the delay lines at the start of the next Process (a fresh effect).
  void Clear();

  // `interleaved` holds `frames` stereo frames (L, R, L, R, ...).
  void Process(float* interleaved, int frames);

 private:
  void LoadTargets();
  // Writes the input into the lines, as it is heard at wet 0.
  void Record(const float* interleaved, int frames);
  // Echoes `frames` samples (no more than the shortest delay) whose reads and
  // writes all lie in one stretch of the lines; the glides are given for the whole block, `first` its sample.
  void Echoes(float* interleaved, int frames, int first, Ramp wet, Ramp feedback, Ramp pan);
  // The frames from the write position, and from each read position, until
  // the lines wrap.
  int UnwrappedFrames(int frames) const;

  std::atomic<float> wetDryMix_{0.0f}, feedback_{0.0f}, leftDelayMs_{1000.0f}, rightDelayMs_{1000.0f};
  std::atomic<int> panDelay_{0};
  std::atomic<bool> clearRequested_{false};

  // Callback-side state.
  // The delay lines, one sample longer than the longest delay, both in one
  // block of SoundMemory.h: blocks are kept between uses, so a new echo costs
  // no page faults.
  SoundBlock lines_;
  float* left_;
  float* right_;
  int write_ = 0;
  Smoothed wetS_, feedbackS_, panS_;
  DelayFade leftFade_, rightFade_;
};

}  // namespace sound::fx
