/*
 * Stands in for a sound card: a thread pulls the mixer's sound in blocks of 10 ms and throws it
 * away, so streams move at real-time speed. Deadlines are absolute, each one a period after the
 * last, so late wake-ups shorten the next sleep instead of piling up. The destructor raises stop_
 * and joins; the thread ends after at most one more block and sleep.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/sound/AudioThread.h"
#include "platform/sound/Fsound.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Outputs.h"

namespace sound {

namespace {

class SilentOutput : public Output {
 public:
  explicit SilentOutput(Mixer& mixer) : mixer_(mixer) {
    thread_ = std::thread([this] { Run(); });
  }
  ~SilentOutput() override {
    stop_.store(true, std::memory_order_relaxed);
    thread_.join();
  }

 private:
  // 44100 / 100 = 441 frames, 10 ms per block.
  static constexpr int kBlockFrames = kNativeRate / 100;

  void Run() {
    AudioThreadScope audioThread;
    std::vector<float> block(size_t(kBlockFrames) * 2);
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(10'000);
    auto next = Clock::now();
    while (!stop_.load(std::memory_order_relaxed)) {
      // MixAdd adds into the block, so it is zeroed before every call.
      std::fill(block.begin(), block.end(), 0.0f);
      mixer_.MixAdd(block.data(), kBlockFrames);
      next += period;
      // After a long stall (a suspended machine) time starts again from now
      // rather than racing to catch up.
      if (Clock::now() - next > std::chrono::seconds(1)) next = Clock::now();
      std::this_thread::sleep_until(next);
    }
  }

  Mixer& mixer_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

std::unique_ptr<Output> OpenSilentOutput(Mixer& mixer) { return std::make_unique<SilentOutput>(mixer); }

}  // namespace sound
