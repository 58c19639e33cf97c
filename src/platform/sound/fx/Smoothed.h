// Glides that keep parameter changes from clicking: a value that follows its
// target one sample at a time, and a cross-fade between two delay times.
#pragma once
#include <cmath>

namespace sound::fx {

// A one-pole glide: each Next() moves the value a fixed fraction of the way
// to the target, and lands exactly on it once within 1e-6 (or once the step
// no longer changes the float), so a value glided back to 0 is exactly 0
// again: an effect at wet 0 then passes the input through bit for bit.
class Smoothed {
 public:
  // `timeConstantSamples`: the samples it takes to cover 63% of a step.
  explicit Smoothed(float value = 0.0f, float timeConstantSamples = 220.0f)
      : value_(value), target_(value), step_(1.0f - std::exp(-1.0f / timeConstantSamples)) {}

  void SetTarget(float target) { target_ = target; }
  void Jump(float value) { value_ = target_ = value; }
  float Value() const { return value_; }
  float Target() const { return target_; }

  float Next() {
    const float next = value_ + (target_ - value_) * step_;
    // Near the target the step rounds away to nothing; land then as well.
    value_ = next == value_ || std::fabs(target_ - next) < 1e-6f ? target_ : next;
    return value_;
  }

 private:
  float value_, target_, step_;
};

// Moves a delay line's read position to a new delay by cross-fading from
// the old position to the new one over kLength samples, instead of jumping.
// A new target that arrives during a fade waits for it to end.
class DelayFade {
 public:
  static constexpr int kLength = 1024;  // about 23 ms

  explicit DelayFade(int delay = 1) : from_(delay), to_(delay), target_(delay) {}

  void SetTarget(int delay) { target_ = delay; }
  int Target() const { return target_; }

  // The two delays to read this sample and the weight of the second.
  int From() const { return from_; }
  int To() const { return to_; }
  float Mix() const { return static_cast<float>(position_) / kLength; }

  // Call once per sample after reading.
  void Advance() {
    if (from_ != to_ && ++position_ >= kLength) {
      from_ = to_;
      position_ = 0;
    }
    if (from_ == to_ && target_ != to_) to_ = target_;
  }

 private:
  int from_, to_, target_;
  int position_ = 0;
};

}  // namespace sound::fx
