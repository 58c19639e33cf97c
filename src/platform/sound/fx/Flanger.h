// The flanger the decks put on their engine's system channel: a short delay
// swept by a low-frequency oscillator and mixed with the input, after the
// DirectX 8 flanger whose parameters the player passes.
#pragma once
#include <atomic>
#include <vector>

#include "platform/sound/fx/Smoothed.h"

namespace sound::fx {

// The flanger's parameters as the player passes them. Out-of-range values
// and NaN are clamped by Clamped(); NaN takes the neutral value given here.
struct FlangerParameters {
  float WetDryMix = 0.0f;  // 0..100, % of the output that is the delayed signal
  float Depth = 0.0f;      // 0..100, % of Delay that the oscillator sweeps either way
  float Feedback = 0.0f;   // -99..99, % of the delayed signal fed back
  float Frequency = 10.0f; // 0..10 Hz, the oscillator
  int Waveform = 0;        // 0 triangle, 1 sine
  float Delay = 2.0f;      // 0..4 ms, the centre of the sweep
  int Phase = 4;           // 0..4: right oscillator -180, -90, 0, 90, 180 degrees from the left

  FlangerParameters Clamped() const;
  bool operator==(const FlangerParameters&) const = default;
};

// Processes interleaved stereo float blocks at 44100 Hz in place.
//
// The delay of each channel is Delay * (1 + Depth/100 * lfo), lfo in -1..1,
// read between samples with linear interpolation, never less than one sample
// (so the feedback always has a sample to feed back). At Frequency 0 the
// oscillator stands still where it is.
//
// Threads: SetParameters and Clear may be called from any thread (the GUI);
// Process runs on the sound card's callback and never allocates, locks or
// logs. The delay lines are allocated at construction for the longest sweep.
// The parameters travel through relaxed atomics, one per value: each value is
// read whole, and a block that sees part of a new call lasts one block, hidden
// by the glides. Nothing else is published through them.
//
// Smoothness: every parameter glides to its new value over a few milliseconds;
// a new waveform cross-fades between the two shapes, a new phase turns the
// right oscillator gradually. At WetDryMix 0 the output is the input.
//
// While the mix rests at 0 nothing is heard of the lines, so the flanger only
// writes the input into them and keeps its oscillator turning; every other
// parameter is taken at once. Turned up again, it starts from what just played.
//
// Cost: the oscillator is a phase that a block advances in one step, the
// triangle is computed from the phase and the sine from the triangle (a
// polynomial), all in a pass that has no branches. The delay lines are then
// taken in spans no longer than the shortest delay in them: no read in a span
// reaches a sample the span writes, so a span reads all its delayed samples
// first and then writes and mixes them in a loop on vectors.
class Flanger {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr float kMaxDelayMs = 4.0f;

  Flanger();

  void SetParameters(const FlangerParameters& parameters);
  // The parameters in force once the glides end (clamped).
  FlangerParameters Parameters() const;
  // Empties the delay lines at the start of the next Process (a fresh effect).
  void Clear();

  // `interleaved` holds `frames` stereo frames (L, R, L, R, ...).
  void Process(float* interleaved, int frames);

 private:
  static constexpr int kChunk = 256;  // frames swept at a time

  void LoadTargets();
  // Writes the input into the lines, as it is heard at wet 0.
  void Record(const float* interleaved, int frames);
  // Each channel's delay, in samples, for the next `frames` (<= kChunk)
  // samples; advances the oscillator past them. True when the oscillator
  // stands still and nothing glides: every sample then has the first's
  // delays, and only the first is written.
  bool Sweep(int frames, float* delaysL, float* delaysR);
  // Flanges `frames` samples with the delays Sweep gave (`still`: its answer).
  void Flange(float* interleaved, int frames, const float* delaysL, const float* delaysR, bool still, Ramp wet,
              Ramp feedback);
  // One channel's delays over a span of Flange.
  struct SpanDelays {
    const float* samples;
    int steady;  // the whole samples of every delay, -1 when not known to stay put
    bool still;  // every sample's delay is samples[0]
  };
  // The samples `delays` behind the next `frames` of `line`, read before the
  // span writes any: for delays that move (FlangeSpan reads still ones as it
  // goes).
  void ReadDelayed(const std::vector<float>& line, SpanDelays delays, int frames, float* delayed) const;
  // Flanges `frames` samples, no more than their shortest delay and none
  // past the end of the lines; `first` is their place in the glides.
  void FlangeSpan(float* interleaved, int frames, int first, SpanDelays delaysL, SpanDelays delaysR, Ramp wet,
                  Ramp feedback);

  std::atomic<float> wetDryMix_{0.0f}, depth_{0.0f}, feedback_{0.0f}, frequency_{10.0f}, delayMs_{2.0f};
  std::atomic<int> waveform_{0}, phase_{4};
  std::atomic<bool> clearRequested_{false};

  // Callback-side state.
  // The delay lines, a power of two long, each held twice, end to end, so
  // that reads from any sample on are one run of memory.
  std::vector<float> left_, right_;
  int mask_ = 0;
  int write_ = 0;
  double lfoPhase_ = 0.0;  // the left oscillator's position, in cycles 0..1
  Smoothed wetS_, depthS_, feedbackS_, frequencyS_, delayS_, shapeS_, phaseOffsetS_;
};

}  // namespace sound::fx
