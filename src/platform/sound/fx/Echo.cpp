#include "platform/sound/fx/Echo.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/fx/Ranges.h"

namespace sound::fx {
namespace {

constexpr float kMinDelayMs = 1.0f;
constexpr float kMaxLoopGain = 0.99f;
constexpr int kLineLength = static_cast<int>(Echo::kMaxDelayMs * Echo::kSampleRate / 1000) + 1;

// Delays are whole samples: 1000 ms is 44100 samples exactly.
int DelaySamples(float ms) { return static_cast<int>(std::lround(ms * Echo::kSampleRate / 1000.0f)); }

}  // namespace

EchoParameters EchoParameters::Clamped() const {
  const EchoParameters neutral;
  return {ClampParameter(WetDryMix, 0.0f, 100.0f, neutral.WetDryMix),
          ClampParameter(Feedback, 0.0f, 100.0f, neutral.Feedback),
          ClampParameter(LeftDelay, kMinDelayMs, Echo::kMaxDelayMs, neutral.LeftDelay),
          ClampParameter(RightDelay, kMinDelayMs, Echo::kMaxDelayMs, neutral.RightDelay),
          ClampParameter(PanDelay, 0, 1)};
}

Echo::Echo()
    : left_(kLineLength, 0.0f),
      right_(kLineLength, 0.0f),
      leftFade_(DelaySamples(EchoParameters{}.LeftDelay)),
      rightFade_(DelaySamples(EchoParameters{}.RightDelay)) {}

void Echo::SetParameters(const EchoParameters& parameters) {
  const EchoParameters p = parameters.Clamped();
  wetDryMix_.store(p.WetDryMix, std::memory_order_relaxed);
  feedback_.store(p.Feedback, std::memory_order_relaxed);
  leftDelayMs_.store(p.LeftDelay, std::memory_order_relaxed);
  rightDelayMs_.store(p.RightDelay, std::memory_order_relaxed);
  panDelay_.store(p.PanDelay, std::memory_order_relaxed);
}

EchoParameters Echo::Parameters() const {
  return {wetDryMix_.load(std::memory_order_relaxed), feedback_.load(std::memory_order_relaxed),
          leftDelayMs_.load(std::memory_order_relaxed), rightDelayMs_.load(std::memory_order_relaxed),
          panDelay_.load(std::memory_order_relaxed)};
}

// Relaxed is enough: the flag carries no data with it, Process clears the
// lines it alone owns.
void Echo::Clear() { clearRequested_.store(true, std::memory_order_relaxed); }

void Echo::LoadTargets() {
  wetS_.SetTarget(wetDryMix_.load(std::memory_order_relaxed) / 100.0f);
  feedbackS_.SetTarget(std::min(feedback_.load(std::memory_order_relaxed) / 100.0f, kMaxLoopGain));
  panS_.SetTarget(static_cast<float>(panDelay_.load(std::memory_order_relaxed)));
  leftFade_.SetTarget(DelaySamples(leftDelayMs_.load(std::memory_order_relaxed)));
  rightFade_.SetTarget(DelaySamples(rightDelayMs_.load(std::memory_order_relaxed)));
}

float Echo::ReadDelayed(const std::vector<float>& line, const DelayFade& fade) const {
  const auto at = [&](int delay) {
    const int i = write_ - delay;
    return line[i < 0 ? i + kLineLength : i];
  };
  const float from = at(fade.From());
  if (fade.From() == fade.To()) return from;
  return from + fade.Mix() * (at(fade.To()) - from);
}

void Echo::Process(float* interleaved, int frames) {
  if (clearRequested_.exchange(false, std::memory_order_relaxed)) {
    std::fill(left_.begin(), left_.end(), 0.0f);
    std::fill(right_.begin(), right_.end(), 0.0f);
  }
  LoadTargets();
  for (int i = 0; i < frames; ++i) {
    float* frame = interleaved + 2 * i;
    const float inL = frame[0], inR = frame[1];
    const float echoL = ReadDelayed(left_, leftFade_);
    const float echoR = ReadDelayed(right_, rightFade_);
    const float wet = wetS_.Next(), feedback = feedbackS_.Next(), pan = panS_.Next();

    // With the pan swap each echo goes back into the other channel's line.
    const float backL = echoL + pan * (echoR - echoL);
    const float backR = echoR + pan * (echoL - echoR);
    left_[write_] = FlushTiny(inL + feedback * backL);
    right_[write_] = FlushTiny(inR + feedback * backR);

    frame[0] = inL + wet * (echoL - inL);
    frame[1] = inR + wet * (echoR - inR);

    leftFade_.Advance();
    rightFade_.Advance();
    if (++write_ == kLineLength) write_ = 0;
  }
}

}  // namespace sound::fx
