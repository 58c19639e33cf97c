// The spectrum of an engine's mixed output for the decks' spectrum bars: the
// FFT unit of the engine, switched on and off with SetActive.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace sound::fx {

// The callback pushes every block it outputs (silence included); the GUI asks
// for the spectrum of the latest kPoints samples whenever it draws, so the
// values are as fresh as the last callback.
//
// Spectrum: a kPoints-point FFT of the mono mix (L+R)/2 under a Hann window.
// Value k (0..kBins-1) is the magnitude at k * 44100 / 1024 Hz (about 43 Hz a
// value; value 23 holds 1 kHz), lowest first, scaled so that a full-scale sine
// centred on a bin gives 1 there, and clamped to 0..1.
//
// Threads: Push runs on the callback and never waits, allocates or locks: it
// stores the samples into a ring of atomics (relaxed) and then publishes the
// new write count with release. GetSpectrum (one caller at a time, the GUI)
// reads the count with acquire, so every sample before that count is visible.
// Samples the callback writes during the copy may be newer than the count;
// the ring holds twice the FFT length, so that only happens when the callback
// outruns the copy by a whole FFT length, and then the picture is merely newer.
class FrequencyAnalyzer {
 public:
  static constexpr int kPoints = 1024;
  static constexpr int kBins = 512;

  FrequencyAnalyzer();
  ~FrequencyAnalyzer();
  FrequencyAnalyzer(const FrequencyAnalyzer&) = delete;
  FrequencyAnalyzer& operator=(const FrequencyAnalyzer&) = delete;

  // Callback side: `frames` stereo frames, interleaved.
  void Push(const float* interleaved, int frames);

  // While inactive, nothing is gathered and GetSpectrum gives zeros.
  void SetActive(bool active);
  bool IsActive() const;

  void GetSpectrum(float out[kBins]);

 private:
  static constexpr int kRing = 2 * kPoints;

  std::array<std::atomic<float>, kRing> ring_{};
  std::atomic<std::uint64_t> written_{0};
  std::atomic<bool> active_{false};

  // GUI side: the FFT plan and its buffers (FFTW's aligned memory).
  struct Fft;
  std::unique_ptr<Fft> fft_;
};

}  // namespace sound::fx
