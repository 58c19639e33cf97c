#include "platform/sound/fx/FrequencyAnalyzer.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "platform/sound/fx/Vectorized.h"
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace sound::fx {
namespace {

constexpr int kPoints = FrequencyAnalyzer::kPoints;
constexpr int kBins = FrequencyAnalyzer::kBins;
// The kPoints real samples are transformed as kHalf complex ones, even
// samples the real parts and odd ones the imaginary: that is their memory
// as it stands, and half the length. Bin k of the real transform is then
// E + W^k O with E = (Z[k] + conj Z[kHalf - k]) / 2, the even samples'
// transform, O = (Z[k] - conj Z[kHalf - k]) / 2i, the odd ones', and
// W = e^(-2 pi i / kPoints). FFTW's real transform takes this same path
// with the same sums in the same order, and the bins come out the same to
// the bit; done here, the step runs eight bins at a time and gives the
// magnitudes in the same pass.
constexpr int kHalf = kPoints / 2;
static_assert(kBins == kHalf, "one bin for each complex point");

// The mono mix (L+R)/2 of `n` interleaved stereo frames. The loops below
// run once a block or once a picture: on AVX2 where there is one.
SOUND_VECTOR_CLONES void MonoMix(const float* interleaved, int n, float* mono) {
  for (int i = 0; i < n; ++i) mono[i] = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
}

SOUND_VECTOR_CLONES void Windowed(const float* window, const float* samples, float* out, int n) {
  for (int j = 0; j < n; ++j) out[j] = window[j] * samples[j];
}

// W^k for each bin, each value twice (as the AVX2 pass takes it next to a
// real and an imaginary part).
struct Twiddles {
  float re[2 * kBins], im[2 * kBins];
};

// min(|bin k| * scale, 1), the plain root (no overflow to guard against;
// hypot is slow), for bins [from, to) of the complex transform `z`.
void MagnitudesFrom(const float* z, const Twiddles& w, float scale, float* out, int from, int to) {
  for (int k = from; k < to; ++k) {
    float re, im;
    if (k == 0) {
      re = z[0] + z[1], im = 0.0f;
    } else {
      const float ar = z[2 * k], ai = z[2 * k + 1];
      const float br = z[2 * (kHalf - k)], bi = -z[2 * (kHalf - k) + 1];
      const float er = 0.5f * (ar + br), ei = 0.5f * (ai + bi);
      const float oddRe = 0.5f * (ai - bi), oddIm = -0.5f * (ar - br);
      const float wr = w.re[2 * k], wi = w.im[2 * k];
      re = er + (wr * oddRe - wi * oddIm);
      im = ei + (wr * oddIm + wi * oddRe);
    }
    // The root is rounded as IEEE requires here and on vectors alike, so
    // both passes give the same values.
    out[k] = std::min(std::sqrt(re * re + im * im) * scale, 1.0f);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define SOUND_SPECTRUM_AVX2 1
// The squared magnitudes of bins k..k+3 by the sums of MagnitudesFrom, in
// the same order, interleaved as re^2, im^2, re^2, ...: Z[k..k+3] as they
// lie, Z[kHalf-k-3..kHalf-k] turned end for end.
__attribute__((target("avx2"))) inline __m256 SquaredBins(const float* z, const Twiddles& w, int k) {
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m256 oddSigns = _mm256_setr_ps(0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f);
  const __m256 conjugate = _mm256_setr_ps(0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f);
  const __m256 a = _mm256_loadu_ps(z + 2 * k);
  const __m256 mirrored = _mm256_loadu_ps(z + 2 * (kHalf - k - 3));
  const __m256 b =
      _mm256_xor_ps(_mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(mirrored), 0x1B)), conjugate);
  const __m256 even = _mm256_mul_ps(half, _mm256_add_ps(a, b));
  const __m256 odd = _mm256_mul_ps(oddSigns, _mm256_permute_ps(_mm256_sub_ps(a, b), 0xB1));
  const __m256 wr = _mm256_loadu_ps(w.re + 2 * k), wi = _mm256_loadu_ps(w.im + 2 * k);
  const __m256 turned = _mm256_addsub_ps(_mm256_mul_ps(wr, odd), _mm256_mul_ps(wi, _mm256_permute_ps(odd, 0xB1)));
  const __m256 x = _mm256_add_ps(even, turned);
  return _mm256_mul_ps(x, x);
}

// MagnitudesFrom over every bin, eight at a time.
__attribute__((target("avx2"))) void MagnitudesAvx2(const float* z, const Twiddles& w, float scale, float* out) {
  const __m256 s = _mm256_set1_ps(scale), one = _mm256_set1_ps(1.0f);
  MagnitudesFrom(z, w, scale, out, 0, 1);
  int k = 1;
  for (; k + 8 <= kBins; k += 8) {
    // Pairs summed within each half: bins k, k+1, k+4, k+5 | k+2, k+3, k+6, k+7.
    const __m256 sums = _mm256_hadd_ps(SquaredBins(z, w, k), SquaredBins(z, w, k + 4));
    const __m256 power = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(sums), 0xD8));
    _mm256_storeu_ps(out + k, _mm256_min_ps(_mm256_mul_ps(_mm256_sqrt_ps(power), s), one));
  }
  MagnitudesFrom(z, w, scale, out, k, kBins);
}
#endif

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
    // Taken in double and rounded once, as FFTW takes its own.
    for (int k = 0; k < kBins; ++k) {
      const double angle = -2.0 * std::numbers::pi * k / kPoints;
      twiddles.re[2 * k] = twiddles.re[2 * k + 1] = static_cast<float>(std::cos(angle));
      twiddles.im[2 * k] = twiddles.im[2 * k + 1] = static_cast<float>(std::sin(angle));
    }
    std::lock_guard lock(PlannerMutex());
    plan = fftwf_plan_dft_1d(kHalf, in, out, FFTW_FORWARD, FFTW_ESTIMATE);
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
  Twiddles twiddles;
  fftwf_complex* in = fftwf_alloc_complex(kHalf);
  fftwf_complex* out = fftwf_alloc_complex(kHalf);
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
  Windowed(fft_->window, shot, reinterpret_cast<float*>(fft_->in), kPoints);
  fftwf_execute(fft_->plan);

  // A sine of amplitude A centred on bin k gives |X[k]| = A * sum(window) / 2
  // = A * kPoints / 4.
  constexpr float kScale = 4.0f / kPoints;
  const float* bins = reinterpret_cast<const float*>(fft_->out);
#if defined(SOUND_SPECTRUM_AVX2)
  if (__builtin_cpu_supports("avx2")) {
    MagnitudesAvx2(bins, fft_->twiddles, kScale, out);
    return;
  }
#endif
  MagnitudesFrom(bins, fft_->twiddles, kScale, out, 0, kBins);
}

}  // namespace sound::fx
