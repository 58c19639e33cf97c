#include "platform/sound/fx/Flanger.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "platform/sound/fx/Ranges.h"

namespace sound::fx {
namespace {

constexpr float kSamplesPerMs = Flanger::kSampleRate / 1000.0f;
// The longest sweep reaches twice the longest centre delay, plus the
// sample the interpolation reads beyond it.
constexpr int kLineLength = static_cast<int>(std::bit_ceil(
    static_cast<unsigned>(2 * Flanger::kMaxDelayMs * kSamplesPerMs) + 2));

// The oscillator at `cycles` (any real number), -1..1, starting at 0 and
// rising: `shape` 0 is the triangle, 1 the sine, and between them a blend.
float Lfo(double cycles, float shape) {
  const float p = static_cast<float>(cycles - std::floor(cycles));
  const float triangle = p < 0.25f ? 4.0f * p : p < 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f;
  const float sine = std::sin(2.0f * std::numbers::pi_v<float> * p);
  return triangle + shape * (sine - triangle);
}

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

Flanger::Flanger() : left_(kLineLength, 0.0f), right_(kLineLength, 0.0f), mask_(kLineLength - 1) {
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

// Linear interpolation between the two samples around `delaySamples` (>= 1).
float Flanger::ReadDelayed(const std::vector<float>& line, float delaySamples) const {
  const int whole = static_cast<int>(delaySamples);
  const float fraction = delaySamples - static_cast<float>(whole);
  const float nearer = line[(write_ - whole) & mask_];
  const float farther = line[(write_ - whole - 1) & mask_];
  return nearer + fraction * (farther - nearer);
}

void Flanger::Process(float* interleaved, int frames) {
  if (clearRequested_.exchange(false, std::memory_order_relaxed)) {
    std::fill(left_.begin(), left_.end(), 0.0f);
    std::fill(right_.begin(), right_.end(), 0.0f);
  }
  LoadTargets();
  for (int i = 0; i < frames; ++i) {
    float* frame = interleaved + 2 * i;
    const float inL = frame[0], inR = frame[1];
    const float wet = wetS_.Next(), depth = depthS_.Next(), feedback = feedbackS_.Next();
    const float centre = delayS_.Next(), shape = shapeS_.Next(), offset = phaseOffsetS_.Next();

    const float delayL = std::max(1.0f, centre * (1.0f + depth * Lfo(lfoPhase_, shape)));
    const float delayR = std::max(1.0f, centre * (1.0f + depth * Lfo(lfoPhase_ + offset, shape)));
    const float delayedL = ReadDelayed(left_, delayL);
    const float delayedR = ReadDelayed(right_, delayR);

    left_[write_] = FlushTiny(inL + feedback * delayedL);
    right_[write_] = FlushTiny(inR + feedback * delayedR);
    frame[0] = inL + wet * (delayedL - inL);
    frame[1] = inR + wet * (delayedR - inR);

    write_ = (write_ + 1) & mask_;
    lfoPhase_ += frequencyS_.Next() / kSampleRate;
    if (lfoPhase_ >= 1.0) lfoPhase_ -= 1.0;
  }
}

}  // namespace sound::fx
