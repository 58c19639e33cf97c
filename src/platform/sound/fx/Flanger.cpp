#include "platform/sound/fx/Flanger.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "platform/sound/fx/Ranges.h"
#include "platform/sound/fx/Vectorized.h"

namespace sound::fx {
namespace {

constexpr float kSamplesPerMs = Flanger::kSampleRate / 1000.0f;
// The longest sweep reaches twice the longest centre delay, plus the
// sample the interpolation reads beyond it.
constexpr int kLineLength = static_cast<int>(std::bit_ceil(
    static_cast<unsigned>(2 * Flanger::kMaxDelayMs * kSamplesPerMs) + 2));

// The oscillator at `cycles` (-0.75 or more), -1..1, starting at 0 and
// rising: `shape` 0 is the triangle, 1 the sine, and between them a blend
// (kBlend false: the triangle alone, cheaper).
// The sine is sin(pi/2 * triangle), which is exactly sin(2 pi cycles), taken
// from its series to the 9th power (within 4e-6).
template <bool kBlend>
float Lfo(float cycles, float shape) {
  const float shifted = cycles + 1.25f;
  const float fraction = shifted - static_cast<float>(static_cast<int>(shifted));
  const float triangle = 1.0f - 4.0f * std::fabs(fraction - 0.5f);
  if constexpr (!kBlend) return triangle;
  const float t2 = triangle * triangle;
  const float sine =
      triangle * (1.5707963f + t2 * (-0.64596409f + t2 * (0.079692626f + t2 * (-0.0046817541f + t2 * 1.6044118e-4f))));
  return triangle + shape * (sine - triangle);
}

// Each channel's delay for `frames` samples of the sweep (see Flanger::Sweep).
struct Sweeping {
  float phase, f0, df;
  Ramp centre, depth, shape, offset;

  // The oscillator stands still and no parameter glides: every sample has
  // the delays of the first.
  bool Still() const {
    return f0 == 0.0f && df == 0.0f && centre.Flat() && depth.Flat() && shape.Flat() && offset.Flat();
  }

  template <bool kBlend>
  void Delays(int frames, float* delaysL, float* delaysR) const {
    for (int i = 0; i < frames; ++i) {
      const float fi = static_cast<float>(i);
      const float cycles = phase + fi * f0 + 0.5f * fi * (fi + 1.0f) * df;
      const float sweep = centre.At(i), swing = depth.At(i), blend = shape.At(i);
      delaysL[i] = std::max(1.0f, sweep * (1.0f + swing * Lfo<kBlend>(cycles, blend)));
      delaysR[i] = std::max(1.0f, sweep * (1.0f + swing * Lfo<kBlend>(cycles + offset.At(i), blend)));
    }
  }
};

// Phase 0..4 is -180, -90, 0, 90, 180 degrees: in cycles, -0.5..0.5.
float PhaseCycles(int phase) { return (phase - 2) * 0.25f; }

}  // namespace

FlangerParameters FlangerParameters::Clamped() const {
  const FlangerParameters neutral;
  return {ClampParameter(WetDryMix, 0.0f, 100.0f, neutral.WetDryMix),
          ClampParameter(Depth, 0.0f, 100.0f, neutral.Depth),
          ClampParameter(Feedback, -99.0f, 99.0f, neutral.Feedback),
          ClampParameter(Frequency, 0.0f, 10.0f, neutral.Frequency),
          ClampParameter(Waveform, 0, 1),
          ClampParameter(Delay, 0.0f, Flanger::kMaxDelayMs, neutral.Delay),
          ClampParameter(Phase, 0, 4)};
}

Flanger::Flanger() : left_(2 * kLineLength, 0.0f), right_(2 * kLineLength, 0.0f), mask_(kLineLength - 1) {
  const FlangerParameters neutral;
  wetS_.Jump(neutral.WetDryMix / 100.0f);
  depthS_.Jump(neutral.Depth / 100.0f);
  feedbackS_.Jump(neutral.Feedback / 100.0f);
  frequencyS_.Jump(neutral.Frequency);
  delayS_.Jump(neutral.Delay * kSamplesPerMs);
  shapeS_.Jump(static_cast<float>(neutral.Waveform));
  phaseOffsetS_.Jump(PhaseCycles(neutral.Phase));
}

void Flanger::SetParameters(const FlangerParameters& parameters) {
  const FlangerParameters p = parameters.Clamped();
  wetDryMix_.store(p.WetDryMix, std::memory_order_relaxed);
  depth_.store(p.Depth, std::memory_order_relaxed);
  feedback_.store(p.Feedback, std::memory_order_relaxed);
  frequency_.store(p.Frequency, std::memory_order_relaxed);
  waveform_.store(p.Waveform, std::memory_order_relaxed);
  delayMs_.store(p.Delay, std::memory_order_relaxed);
  phase_.store(p.Phase, std::memory_order_relaxed);
}

FlangerParameters Flanger::Parameters() const {
  return {wetDryMix_.load(std::memory_order_relaxed), depth_.load(std::memory_order_relaxed),
          feedback_.load(std::memory_order_relaxed),  frequency_.load(std::memory_order_relaxed),
          waveform_.load(std::memory_order_relaxed),  delayMs_.load(std::memory_order_relaxed),
          phase_.load(std::memory_order_relaxed)};
}

// Relaxed is enough: the flag carries no data with it, Process clears the
// lines it alone owns.
void Flanger::Clear() { clearRequested_.store(true, std::memory_order_relaxed); }

void Flanger::LoadTargets() {
  wetS_.SetTarget(wetDryMix_.load(std::memory_order_relaxed) / 100.0f);
  depthS_.SetTarget(depth_.load(std::memory_order_relaxed) / 100.0f);
  feedbackS_.SetTarget(feedback_.load(std::memory_order_relaxed) / 100.0f);
  frequencyS_.SetTarget(frequency_.load(std::memory_order_relaxed));
  delayS_.SetTarget(delayMs_.load(std::memory_order_relaxed) * kSamplesPerMs);
  shapeS_.SetTarget(static_cast<float>(waveform_.load(std::memory_order_relaxed)));
  phaseOffsetS_.SetTarget(PhaseCycles(phase_.load(std::memory_order_relaxed)));
}

void Flanger::Record(const float* interleaved, int frames) {
  for (int i = 0; i < frames; ++i) {
    left_[write_] = left_[write_ + kLineLength] = interleaved[2 * i];
    right_[write_] = right_[write_ + kLineLength] = interleaved[2 * i + 1];
    write_ = (write_ + 1) & mask_;
  }
}

SOUND_VECTOR_CLONES bool Flanger::Sweep(int frames, float* delaysL, float* delaysR) {
  const Ramp frequency = frequencyS_.Glide(frames);
  // Sample i is at the phase the frequencies of the samples before it added:
  // the frequency is f0 + (k + 1) * df at sample k, so they sum to
  // i * f0 + i * (i + 1) / 2 * df.
  const Sweeping sweep{static_cast<float>(lfoPhase_), frequency.start / kSampleRate,
                       frequency.step / kSampleRate,  delayS_.Glide(frames),
                       depthS_.Glide(frames),         shapeS_.Glide(frames),
                       phaseOffsetS_.Glide(frames)};
  const bool still = sweep.Still();
  const int swept = still ? 1 : frames;
  if (sweep.shape.Flat() && sweep.shape.start == 0.0f)
    sweep.Delays<false>(swept, delaysL, delaysR);
  else
    sweep.Delays<true>(swept, delaysL, delaysR);
  const double n = frames;
  lfoPhase_ += n * sweep.f0 + 0.5 * n * (n + 1.0) * sweep.df;
  lfoPhase_ -= std::floor(lfoPhase_);
  return still;
}

// Where the whole delay stays put over the span (an oscillator turning
// slowly), the reads are two runs of the line and run on vectors; elsewhere
// each sample finds its own two.
SOUND_VECTOR_CLONES void Flanger::ReadDelayed(const std::vector<float>& line, SpanDelays delays, int frames,
                                              float* delayed) const {
  int steady = delays.steady;
  if (steady < 0) {
    int lo = kLineLength, hi = 0;
    for (int i = 0; i < frames; ++i) {
      const int whole = static_cast<int>(delays.samples[i]);
      lo = std::min(lo, whole);
      hi = std::max(hi, whole);
    }
    steady = lo == hi ? lo : -1;
  }
  if (steady >= 0) {
    const float* farther = line.data() + ((write_ - steady - 1) & mask_);
    const float* nearer = farther + 1;
    const float whole = static_cast<float>(steady);
    for (int i = 0; i < frames; ++i)
      delayed[i] = nearer[i] + (delays.samples[i] - whole) * (farther[i] - nearer[i]);
    return;
  }
  for (int i = 0; i < frames; ++i) {
    const int whole = static_cast<int>(delays.samples[i]);
    const float fraction = delays.samples[i] - static_cast<float>(whole);
    const float nearer = line[(write_ + i - whole) & mask_];
    const float farther = line[(write_ + i - whole - 1) & mask_];
    delayed[i] = nearer + fraction * (farther - nearer);
  }
}

// Each read interpolates linearly between the two samples around its delay
// (>= 1, so the feedback always reads a sample written before). Defined before
// Flange, its caller: a function gets its processor versions where it is
// defined, and clang refuses a call to it that comes before.
SOUND_VECTOR_CLONES void Flanger::FlangeSpan(float* interleaved, int frames, int first, SpanDelays delaysL,
                                             SpanDelays delaysR, Ramp wet, Ramp feedback) {
  float* __restrict writeL = left_.data() + write_;
  float* __restrict writeR = right_.data() + write_;
  float* __restrict copyL = writeL + kLineLength;
  float* __restrict copyR = writeR + kLineLength;
  float* __restrict frame = interleaved;
  // `delayedL(i)` and `delayedR(i)` give sample i's delayed samples.
  const auto run = [&](auto flat, auto delayedL, auto delayedR) {
    // The span is no longer than its shortest delay, so no read reaches a
    // sample the span writes; and the frames are not the lines.
    SOUND_NO_OVERLAP
    for (int i = 0; i < frames; ++i) {
      const float inL = frame[2 * i], inR = frame[2 * i + 1];
      const float back = flat ? feedback.Level() : feedback.At(first + i);
      const float mix = flat ? wet.Level() : wet.At(first + i);
      const float dL = delayedL(i), dR = delayedR(i);
      writeL[i] = copyL[i] = FlushTiny(inL + back * dL);
      writeR[i] = copyR[i] = FlushTiny(inR + back * dR);
      frame[2 * i] = inL + mix * (dL - inL);
      frame[2 * i + 1] = inR + mix * (dR - inR);
    }
  };
  // Settled glides (the usual case) are one level for the whole span.
  const auto runGlides = [&](auto delayedL, auto delayedR) {
    if (wet.Flat() && feedback.Flat())
      run(std::true_type{}, delayedL, delayedR);
    else
      run(std::false_type{}, delayedL, delayedR);
  };
  if (delaysL.still && delaysR.still) {
    // Delays that stand still (the usual case too) are two runs of each
    // line, read in the loop itself with no buffer between.
    const auto tap = [&](const std::vector<float>& line, SpanDelays delays) {
      const int whole = static_cast<int>(delays.samples[0]);
      const float* farther = line.data() + ((write_ - whole - 1) & mask_);
      const float fraction = delays.samples[0] - static_cast<float>(whole);
      return [=](int i) {
        const float nearer = farther[i + 1];
        return nearer + fraction * (farther[i] - nearer);
      };
    };
    runGlides(tap(left_, delaysL), tap(right_, delaysR));
  } else {
    float delayedL[kChunk], delayedR[kChunk];
    ReadDelayed(left_, delaysL, frames, delayedL);
    ReadDelayed(right_, delaysR, frames, delayedR);
    runGlides([&](int i) { return delayedL[i]; }, [&](int i) { return delayedR[i]; });
  }
  write_ = (write_ + frames) & mask_;
}

SOUND_VECTOR_CLONES void Flanger::Flange(float* interleaved, int frames, const float* delaysL,
                                         const float* delaysR, bool still, Ramp wet, Ramp feedback) {
  // Each channel's whole samples of delay over the chunk (a minimum of ints
  // runs on vectors; one of floats does not).
  int loL = kLineLength, hiL = 0, loR = kLineLength, hiR = 0;
  for (int i = 0; i < (still ? 1 : frames); ++i) {
    const int wholeL = static_cast<int>(delaysL[i]), wholeR = static_cast<int>(delaysR[i]);
    loL = std::min(loL, wholeL);
    hiL = std::max(hiL, wholeL);
    loR = std::min(loR, wholeR);
    hiR = std::max(hiR, wholeR);
  }
  const int shortest = std::min(loL, loR);
  for (int done = 0; done < frames;) {
    const int n = std::min({frames - done, shortest, kLineLength - write_});
    const int offset = still ? 0 : done;
    FlangeSpan(interleaved + 2 * done, n, done, SpanDelays{delaysL + offset, loL == hiL ? loL : -1, still},
               SpanDelays{delaysR + offset, loR == hiR ? loR : -1, still}, wet, feedback);
    done += n;
  }
}

void Flanger::Process(float* interleaved, int frames) {
  if (clearRequested_.exchange(false, std::memory_order_relaxed)) {
    std::fill(left_.begin(), left_.end(), 0.0f);
    std::fill(right_.begin(), right_.end(), 0.0f);
  }
  LoadTargets();
  if (frames <= 0) return;
  if (wetS_.Settled() && wetS_.Value() == 0.0f) {
    for (Smoothed* s : {&depthS_, &feedbackS_, &frequencyS_, &delayS_, &shapeS_, &phaseOffsetS_}) s->Jump(s->Target());
    lfoPhase_ += static_cast<double>(frequencyS_.Value()) * frames / kSampleRate;
    lfoPhase_ -= std::floor(lfoPhase_);
    Record(interleaved, frames);
    return;
  }
  float delaysL[kChunk], delaysR[kChunk];
  for (int done = 0; done < frames; done += kChunk) {
    const int n = std::min(kChunk, frames - done);
    const Ramp wet = wetS_.Glide(n), feedback = feedbackS_.Glide(n);
    const bool still = Sweep(n, delaysL, delaysR);
    Flange(interleaved + 2 * done, n, delaysL, delaysR, still, wet, feedback);
  }
}

}  // namespace sound::fx
