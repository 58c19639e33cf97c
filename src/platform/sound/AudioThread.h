// Marks the threads that produce sound (a sound card's callback, the silent
// output's clock, a test rendering the manual output) so that a blocking lock
// taken on one of them is caught in debug builds: such a thread may only
// try-lock and play silence when it cannot have the lock.
#pragma once
#include <cassert>
#include <mutex>

namespace sound {

namespace detail {
inline thread_local int tAudioThreadDepth = 0;
}

// While alive, the current thread counts as an audio thread.
class AudioThreadScope {
 public:
  AudioThreadScope() { ++detail::tAudioThreadDepth; }
  ~AudioThreadScope() { --detail::tAudioThreadDepth; }
  AudioThreadScope(const AudioThreadScope&) = delete;
  AudioThreadScope& operator=(const AudioThreadScope&) = delete;
};

inline bool OnAudioThread() { return detail::tAudioThreadDepth > 0; }

// The only way the engine takes a lock that the audio threads also use.
inline std::unique_lock<std::mutex> BlockingLock(std::mutex& m) {
  assert(!OnAudioThread() && "a blocking lock on an audio thread");
  return std::unique_lock<std::mutex>(m);
}

}  // namespace sound
