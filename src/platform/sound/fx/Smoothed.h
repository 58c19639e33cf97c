// Glides that keep parameter changes from clicking: a value that follows its
// target block by block, and a cross-fade between two delay times.
#pragma once
#include <cmath>

namespace sound::fx {

// A straight line through a block: the value at sample i is At(i).
struct Ramp {
  float start, step;
  float At(int i) const { return start + static_cast<float>(i + 1) * step; }
  bool Flat() const { return step == 0.0f; }
  // At(i) of a flat ramp, whatever i: (i + 1) times a zero step is that
  // zero, sign included.
  float Level() const { return start + step; }
};

// A one-pole glide evaluated once per block: Glide(n) moves the value where
// n one-pole steps would, and the block follows a straight line from the old
// value to the new one (no step inside a block, none between blocks). The
// value lands exactly on the target once within 1e-6, so a value glided back
// to 0 is exactly 0 again: an effect at wet 0 then passes the input through
// bit for bit.
class Smoothed {
 public:
  // `timeConstantSamples`: the samples it takes to cover 63% of a step.
  explicit Smoothed(float value = 0.0f, float timeConstantSamples = 220.0f)
      : value_(value), target_(value), timeConstant_(timeConstantSamples) {}

  void SetTarget(float target) { target_ = target; }
  void Jump(float value) { value_ = target_ = value; }
  float Value() const { return value_; }
  float Target() const { return target_; }
  bool Settled() const { return value_ == target_; }

  Ramp Glide(int frames) {
    const float from = value_;
    if (value_ == target_) return {from, 0.0f};
    const float next = target_ + (value_ - target_) * std::exp(-static_cast<float>(frames) / timeConstant_);
    value_ = next == value_ || std::fabs(target_ - next) < 1e-6f ? target_ : next;
    return {from, (value_ - from) / static_cast<float>(frames)};
  }

 private:
  float value_, target_, timeConstant_;
};

// Moves a delay line's read position to a new delay by cross-fading from
// the old position to the new one over kLength samples, instead of jumping.
// A new target that arrives during a fade waits for it to end.
class DelayFade {
 public:
  static constexpr int kLength = 1024;  // about 23 ms

  explicit DelayFade(int delay = 1) : from_(delay), to_(delay), target_(delay) {}

  void SetTarget(int delay) { target_ = delay; }
  // Goes to the target at once (when nobody hears the line).
  void Jump() { from_ = to_ = target_, position_ = 0; }

  // The two delays to read and the weight of the second at the segment's
  // first sample; the weight grows by Step() a sample.
  int From() const { return from_; }
  int To() const { return to_; }
  float Mix() const { return static_cast<float>(position_) / kLength; }
  static constexpr float Step() { return 1.0f / kLength; }

  // Starts a fade towards a waiting target, then gives the samples until the
  // fade ends (any number when none is under way).
  int Begin() {
    if (from_ == to_ && target_ != to_) to_ = target_;
    return from_ == to_ ? kLength : kLength - position_;
  }
  // After `frames` samples (no more than Begin gave).
  void Advance(int frames) {
    if (from_ != to_ && (position_ += frames) >= kLength) {
      from_ = to_;
      position_ = 0;
    }
  }

 private:
  int from_, to_, target_;
  int position_ = 0;
};

}  // namespace sound::fx
