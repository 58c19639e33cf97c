/*
 * Applies the stereo echo in place on the sound card's callback. SetParameters clamps values and
 * stores them in atomics; each Process loads them as targets for the smoothers and delay fades,
 * then either only records the input into the delay lines (mix resting at 0) or cuts the block
 * into spans. Each span is no longer than the shortest delay, does not cross a fade boundary and
 * does not wrap a line, so Echoes can read and write with plain pointers. Both lines share one
 * SoundMemory block, allocated and zeroed at construction.
 */
#include "platform/sound/fx/Echo.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "platform/sound/fx/Ranges.h"
#include "platform/sound/fx/Vectorized.h"

namespace sound::fx {
namespace {

// Rounded, 1 ms is 44 samples, so every span in Process is at least that long when no fade or wrap
// cuts it shorter.
constexpr float kMinDelayMs = 1.0f;
// A loop gain below 1 keeps the fed-back sound decaying; at 0.99 an echo falls to about a third
// after 100 passes.
constexpr float kMaxLoopGain = 0.99f;
// 2000 ms is 88200 samples; one slot more puts a read at the longest delay, write_ - 88200, on
// write_ + 1, the oldest sample, not the slot being written.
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
    : lines_(AllocateSoundBlock()),
      left_(static_cast<float*>(lines_.get())),
      right_(left_ + kLineLength),
      leftFade_(DelaySamples(EchoParameters{}.LeftDelay)),
      rightFade_(DelaySamples(EchoParameters{}.RightDelay)) {
  static_assert(2 * kLineLength * sizeof(float) <= kSoundBlockBytes, "both lines fit one block");
  // The fill below would write through a null pointer.
  if (!left_) throw std::bad_alloc();
  // A kept block holds what it last held.
  std::fill(left_, left_ + 2 * kLineLength, 0.0f);
}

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
  // Feedback stays stored as given (up to 100) and is capped only here, so Parameters() still
  // reports what the caller set.
  feedbackS_.SetTarget(std::min(feedback_.load(std::memory_order_relaxed) / 100.0f, kMaxLoopGain));
  panS_.SetTarget(static_cast<float>(panDelay_.load(std::memory_order_relaxed)));
  leftFade_.SetTarget(DelaySamples(leftDelayMs_.load(std::memory_order_relaxed)));
  rightFade_.SetTarget(DelaySamples(rightDelayMs_.load(std::memory_order_relaxed)));
}

void Echo::Record(const float* interleaved, int frames) {
  while (frames > 0) {
    // Copies up to the end of the line, then wraps write_ to 0 and copies the rest.
    const int n = std::min(frames, kLineLength - write_);
    float* left = left_ + write_;
    float* right = right_ + write_;
    for (int i = 0; i < n; ++i) {
      left[i] = interleaved[2 * i];
      right[i] = interleaved[2 * i + 1];
    }
    interleaved += 2 * n;
    frames -= n;
    write_ = (write_ + n) % kLineLength;
  }
}

// Example: write_ 100 and delay 44100 give read -44000, so the read pointer sits at 44201 and
// reaches the end after 44000 frames.
int Echo::UnwrappedFrames(int frames) const {
  const auto untilWrap = [&](int delay) {
    const int read = write_ - delay;
    return read < 0 ? -read : kLineLength - read;
  };
  int n = std::min(frames, kLineLength - write_);
  for (const DelayFade* fade : {&leftFade_, &rightFade_})
    n = std::min({n, untilWrap(fade->From()), untilWrap(fade->To())});
  return n;
}

// The glides come by value: copies the stores below cannot touch.
SOUND_VECTOR_CLONES void Echo::Echoes(float* interleaved, int frames, int first, Ramp wetRamp,
                                      Ramp feedbackRamp, Ramp panRamp) {
  // Adding kLineLength keeps the modulo non-negative, since write_ >= 0 and every delay is below
  // kLineLength.
  const auto line = [&](float* l, int delay) { return l + (write_ - delay + kLineLength) % kLineLength; };
  // Within `frames` (no more than the shortest delay) no read sees a write,
  // so the pointers never meet and the loop runs on vectors.
  const float* __restrict fromL = line(left_, leftFade_.From());
  const float* __restrict toL = line(left_, leftFade_.To());
  const float* __restrict fromR = line(right_, rightFade_.From());
  const float* __restrict toR = line(right_, rightFade_.To());
  float* __restrict writeL = left_ + write_;
  float* __restrict writeR = right_ + write_;
  float* __restrict frame = interleaved;
  const float mixL = leftFade_.Mix(), mixR = rightFade_.Mix();
  // Settled fades (the usual case) read one position each; a fade reads two.
  // Settled glides (the usual case too) are one level for the whole span.
  const auto run = [&](auto fading, auto flat) {
    SOUND_NO_OVERLAP
    for (int i = 0; i < frames; ++i) {
      const float inL = frame[2 * i], inR = frame[2 * i + 1];
      float echoL = fromL[i], echoR = fromR[i];
      if constexpr (fading) {
        const float step = i * DelayFade::Step();
        echoL += (mixL + step) * (toL[i] - fromL[i]);
        echoR += (mixR + step) * (toR[i] - fromR[i]);
      }
      float wet, feedback, pan;
      if constexpr (flat) {
        wet = wetRamp.Level(), feedback = feedbackRamp.Level(), pan = panRamp.Level();
      } else {
        wet = wetRamp.At(first + i), feedback = feedbackRamp.At(first + i), pan = panRamp.At(first + i);
      }

      // With the pan swap each echo goes back into the other channel's line.
      const float backL = echoL + pan * (echoR - echoL);
      const float backR = echoR + pan * (echoL - echoR);
      // The line stores input plus fed-back echo; FlushTiny keeps a long decay from ending in tiny
      // values.
      writeL[i] = FlushTiny(inL + feedback * backL);
      writeR[i] = FlushTiny(inR + feedback * backR);

      frame[2 * i] = inL + wet * (echoL - inL);
      frame[2 * i + 1] = inR + wet * (echoR - inR);
    }
  };
  // A fading delay has to read both positions; only without a fade is the cheaper flat-glide loop
  // worth checking.
  if (leftFade_.From() != leftFade_.To() || rightFade_.From() != rightFade_.To())
    run(std::true_type{}, std::false_type{});
  else if (wetRamp.Flat() && feedbackRamp.Flat() && panRamp.Flat())
    run(std::false_type{}, std::true_type{});
  else
    run(std::false_type{}, std::false_type{});
  write_ = (write_ + frames) % kLineLength;
}

void Echo::Process(float* interleaved, int frames) {
  // Exchange resets the flag in the same step, so one request clears the lines once, and a request
  // made during this block is kept for the next.
  if (clearRequested_.exchange(false, std::memory_order_relaxed)) {
    std::fill(left_, left_ + 2 * kLineLength, 0.0f);
  }
  LoadTargets();
  // Targets are loaded even for an empty block, so the next block glides toward the newest values.
  if (frames <= 0) return;
  // With the mix resting at 0 nothing of the lines is heard, so glides and fades jump straight to
  // their targets.
  if (wetS_.Settled() && wetS_.Value() == 0.0f) {
    feedbackS_.Jump(feedbackS_.Target());
    panS_.Jump(panS_.Target());
    leftFade_.Jump();
    rightFade_.Jump();
    Record(interleaved, frames);
    return;
  }
  // The glides cover the whole block; each span reads them from its offset `done`.
  const Ramp wet = wetS_.Glide(frames), feedback = feedbackS_.Glide(frames), pan = panS_.Glide(frames);
  for (int done = 0; done < frames;) {
    const int fading = std::min(leftFade_.Begin(), rightFade_.Begin());
    const int shortest = std::min({leftFade_.From(), leftFade_.To(), rightFade_.From(), rightFade_.To()});
    const int n = UnwrappedFrames(std::min({frames - done, fading, shortest}));
    Echoes(interleaved + 2 * done, n, done, wet, feedback, pan);
    leftFade_.Advance(n);
    rightFade_.Advance(n);
    done += n;
  }
}

}  // namespace sound::fx
