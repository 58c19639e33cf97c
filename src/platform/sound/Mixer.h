// The mixing core of one engine: its channels, the effects of its system
// channel and its spectrum. Outputs call MixAdd from their audio thread.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/Channel.h"
#include "platform/sound/fx/Echo.h"
#include "platform/sound/fx/Flanger.h"
#include "platform/sound/fx/FrequencyAnalyzer.h"

namespace sound {

// One effect of the system channel's chain.
struct SystemEffect {
  int type = 0;  // FSOUND_FX_ECHO or FSOUND_FX_FLANGE
  std::unique_ptr<fx::Echo> echo;
  std::unique_ptr<fx::Flanger> flanger;
};

class Mixer {
 public:
  static constexpr int kMaxBlock = 2048;  // frames mixed at a time
  static constexpr int kMaxEffects = 16;

  Mixer(int channels, fx::FrequencyAnalyzer& spectrum);

  // The lock of structural changes: the caller takes it (BlockingLock) to
  // give a channel a stream or take it away, or to change the effect chain;
  // the audio thread only try-locks it.
  std::mutex& Lock() { return lock_; }

  // Audio thread: adds the engine's next `frames` frames to `out`. Never
  // blocks or allocates; when the lock is busy the engine adds nothing (a
  // gap, counted as an underrun).
  void MixAdd(float* out, int frames);

  int ChannelCount() const { return int(channels_.size()); }
  Channel& ChannelAt(int i) { return *channels_[size_t(i)]; }
  const Channel& ChannelAt(int i) const { return *channels_[size_t(i)]; }

  // Under the lock. At most kMaxEffects.
  std::vector<SystemEffect>& Effects() { return effects_; }

  // FSOUND_SYSTEMCHANNEL paused: the engine plays nothing and nothing moves.
  // Relaxed: one flag that publishes nothing else.
  std::atomic<bool> systemPaused{false};

  long Underruns() const { return underruns_.load(std::memory_order_relaxed); }

 private:
  void MixBlock(float* out, int frames);

  std::mutex lock_;
  std::vector<std::unique_ptr<Channel>> channels_;
  std::vector<SystemEffect> effects_;
  fx::FrequencyAnalyzer& spectrum_;
  std::vector<float> block_;  // one block of the engine's own mix
  std::atomic<long> underruns_{0};
};

}  // namespace sound
