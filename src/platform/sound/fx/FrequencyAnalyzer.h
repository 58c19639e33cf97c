// The spectrum of an engine's mixed output for the decks' spectrum bars: the
// FFT unit of the engine, switched on and off with SetActive.
#pragma once
#include <array>
#include <atomic>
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
// Threads: Push runs on the callback and never waits, allocates or locks. It
// keeps the mix in a ring of its own and, after each block, copies the latest
// kPoints samples into one of three buffers, which it then swaps for the
// waiting one through one atomic index (acq_rel), marked fresh. GetSpectrum
// (one caller at a time, the GUI) takes the waiting buffer in exchange for
// the one it read last when the mark says it is fresh. The callback fills a
// buffer the GUI does not hold, the GUI reads one the callback does not: the
// exchanges order every copy before its reading and every reading before the
// buffer is filled again, without a lock and without atomics per sample.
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
  static constexpr int kFresh = 4;  // in waiting_: filled since the GUI last took it

  // Callback side: the mono mix, the oldest sample at ringAt_.
  std::array<float, kPoints> ring_{};
  int ringAt_ = 0;
  int filling_ = 0;

  // The latest kPoints samples, oldest first: filled by the callback, read
  // by the GUI, and the one waiting between them (its index, maybe | kFresh).
  std::array<std::array<float, kPoints>, 3> shots_{};
  std::atomic<int> waiting_{1};
  std::atomic<bool> active_{false};

  // GUI side: the buffer it reads, the FFT plan and the plan's buffers
  // (FFTW's aligned memory).
  int reading_ = 2;
  struct Fft;
  std::unique_ptr<Fft> fft_;
};

}  // namespace sound::fx
