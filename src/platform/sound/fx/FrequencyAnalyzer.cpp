#include "platform/sound/fx/FrequencyAnalyzer.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "platform/sound/fx/Vectorized.h"
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace sound::fx {
namespace {

// min(sqrt(power) * scale, 1) for `n` values. Four at a time with SSE:
// std::sqrt may set errno, which keeps the compiler from putting it on
// vectors. Both roots are rounded as IEEE requires, so the values are the
// same either way.
void Magnitudes(const float* power, float scale, float* out, int n) {
  int k = 0;
#if defined(__SSE__)
  const __m128 s = _mm_set1_ps(scale), one = _mm_set1_ps(1.0f);
  for (; k + 4 <= n; k += 4)
    _mm_storeu_ps(out + k, _mm_min_ps(_mm_mul_ps(_mm_sqrt_ps(_mm_loadu_ps(power + k)), s), one));
#endif
  for (; k < n; ++k) out[k] = std::min(std::sqrt(power[k]) * scale, 1.0f);
}

// The mono mix (L+R)/2 of `n` interleaved stereo frames. The loops below
// run once a block or once a picture: on AVX2 where there is one.
SOUND_VECTOR_CLONES void MonoMix(const float* interleaved, int n, float* mono) {
  for (int i = 0; i < n; ++i) mono[i] = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
}

SOUND_VECTOR_CLONES void Windowed(const float* window, const float* samples, float* out, int n) {
  for (int j = 0; j < n; ++j) out[j] = window[j] * samples[j];
}

SOUND_VECTOR_CLONES void Powers(const fftwf_complex* bins, float* power, int n) {
  for (int k = 0; k < n; ++k) {
    // No overflow to guard against here, so the plain root (hypot is slow).
    const float re = bins[k][0], im = bins[k][1];
    power[k] = re * re + im * im;
  }
}

// FFTW's planner is not thread-safe; the engines make their analysers on
// whatever thread opens them.
std::mutex& PlannerMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

struct FrequencyAnalyzer::Fft {
  Fft() {
    // The periodic Hann window sums to exactly kPoints / 2.
    for (int j = 0; j < kPoints; ++j)
      window[j] = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * j / kPoints);
    std::lock_guard lock(PlannerMutex());
    plan = fftwf_plan_dft_r2c_1d(kPoints, in, out, FFTW_ESTIMATE);
  }
  ~Fft() {
    std::lock_guard lock(PlannerMutex());
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
  }
  Fft(const Fft&) = delete;
  Fft& operator=(const Fft&) = delete;

  float window[kPoints];
  float* in = fftwf_alloc_real(kPoints);
  fftwf_complex* out = fftwf_alloc_complex(kPoints / 2 + 1);
  fftwf_plan plan = nullptr;
};

FrequencyAnalyzer::FrequencyAnalyzer() : fft_(std::make_unique<Fft>()) {}

FrequencyAnalyzer::~FrequencyAnalyzer() = default;

void FrequencyAnalyzer::Push(const float* interleaved, int frames) {
  if (!active_.load(std::memory_order_relaxed)) return;
  // Only the last kPoints frames of a long block can be seen.
  if (frames > kPoints) {
    interleaved += 2 * (frames - kPoints);
    frames = kPoints;
  }
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, kPoints - ringAt_);
    float* ring = ring_.data() + ringAt_;
    MonoMix(interleaved + 2 * done, n, ring);
    ringAt_ = (ringAt_ + n) % kPoints;
    done += n;
  }
  float* shot = shots_[size_t(filling_)].data();
  const int older = kPoints - ringAt_;
  std::copy(ring_.begin() + ringAt_, ring_.end(), shot);
  std::copy(ring_.begin(), ring_.begin() + ringAt_, shot + older);
  // Release: the copy is seen by the GUI that takes the buffer. Acquire: the
  // buffer handed back was last read by the GUI, and that reading is over.
  filling_ = waiting_.exchange(filling_ | kFresh, std::memory_order_acq_rel) & ~kFresh;
}

// Relaxed: the flag guards no data; a block pushed just before or after a
// switch only changes what one picture shows.
void FrequencyAnalyzer::SetActive(bool active) { active_.store(active, std::memory_order_relaxed); }

bool FrequencyAnalyzer::IsActive() const { return active_.load(std::memory_order_relaxed); }

void FrequencyAnalyzer::GetSpectrum(float out[kBins]) {
  if (!IsActive()) {
    std::fill(out, out + kBins, 0.0f);
    return;
  }
  // Relaxed is enough for the look: the exchange itself orders the buffer.
  if (waiting_.load(std::memory_order_relaxed) & kFresh)
    reading_ = waiting_.exchange(reading_, std::memory_order_acq_rel) & ~kFresh;
  // The buffers start as zeros, so before kPoints samples the oldest are
  // silence.
  const float* shot = shots_[size_t(reading_)].data();
  Windowed(fft_->window, shot, fft_->in, kPoints);
  fftwf_execute(fft_->plan);

  // A sine of amplitude A centred on bin k gives |X[k]| = A * sum(window) / 2
  // = A * kPoints / 4.
  constexpr float kScale = 4.0f / kPoints;
  float* power = fft_->in;  // free again once the transform is done
  Powers(fft_->out, power, kBins);
  Magnitudes(power, kScale, out, kBins);
}

}  // namespace sound::fx
