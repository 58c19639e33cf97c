#include "platform/sound/fx/FrequencyAnalyzer.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace sound::fx {
namespace {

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
  // Only the callback writes, so its own last count needs no ordering.
  const std::uint64_t start = written_.load(std::memory_order_relaxed);
  for (int i = 0; i < frames; ++i) {
    const float mono = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
    ring_[(start + i) % kRing].store(mono, std::memory_order_relaxed);
  }
  // Release: the samples above are visible to whoever acquires this count.
  written_.store(start + frames, std::memory_order_release);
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
  // The ring starts as zeros, so before kPoints samples the oldest are silence.
  const std::uint64_t end = written_.load(std::memory_order_acquire) + kRing;
  for (int j = 0; j < kPoints; ++j)
    fft_->in[j] = fft_->window[j] * ring_[(end - kPoints + j) % kRing].load(std::memory_order_relaxed);
  fftwf_execute(fft_->plan);

  // A sine of amplitude A centred on bin k gives |X[k]| = A * sum(window) / 2
  // = A * kPoints / 4.
  constexpr float kScale = 4.0f / kPoints;
  for (int k = 0; k < kBins; ++k) {
    // No overflow to guard against here, so the plain root (hypot is slow).
    const float re = fft_->out[k][0], im = fft_->out[k][1];
    const float magnitude = std::sqrt(re * re + im * im) * kScale;
    out[k] = std::min(magnitude, 1.0f);
  }
}

}  // namespace sound::fx
