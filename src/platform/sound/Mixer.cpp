/*
 * Mixes one engine's playing channels into its own block, runs the system channel's effects over
 * it, feeds the spectrum and adds the block to the output. MixAdd try-locks the mixer's lock and
 * cuts a request into blocks of at most kMaxBlock frames, so a structural change in progress costs
 * one request's sound instead of stalling the audio thread.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>

#include "platform/sound/fx/Vectorized.h"

namespace sound {

namespace {

// The engine's block into the output, on AVX2 where there is one.
SOUND_VECTOR_CLONES void AddInto(const float* block, int count, float* out) {
  for (int i = 0; i < count; ++i) out[i] += block[i];
}

}  // namespace

Mixer::Mixer(int channels, fx::FrequencyAnalyzer& spectrum)
    : spectrum_(spectrum), block_(size_t(kMaxBlock) * 2) {
  channels_.reserve(size_t(channels));
  for (int i = 0; i < channels; ++i) channels_.push_back(std::make_unique<Channel>());
  effects_.reserve(kMaxEffects);
}

void Mixer::MixAdd(float* out, int frames) {
  std::unique_lock lock(lock_, std::try_to_lock);
  if (!lock.owns_lock()) {
    underruns_.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  // A request of 5000 frames is mixed as 2048, 2048 and 904; `out` advances two floats per frame.
  while (frames > 0) {
    const int n = std::min(frames, kMaxBlock);
    MixBlock(out, n);
    out += 2 * n;
    frames -= n;
  }
}

void Mixer::MixBlock(float* out, int frames) {
  float* block = block_.data();
  std::fill(block, block + 2 * frames, 0.0f);
  // While the system channel is paused the block stays zero and no channel or effect advances, yet
  // the spectrum still gets the silent block.
  if (!systemPaused.load(std::memory_order_relaxed)) {
    bool starved = false;
    for (auto& channel : channels_) {
      if (channel->state.load(std::memory_order_relaxed) != Channel::Playing) continue;
      if (channel->paused.load(std::memory_order_relaxed)) {
        channel->sounding = false;
        continue;
      }
      // A channel that cannot fill its part marks the block starved; one starved block counts one
      // underrun however many channels starved.
      starved |= !channel->MixInto(block, frames);
    }
    if (starved) underruns_.fetch_add(1, std::memory_order_relaxed);
    for (auto& effect : effects_) {
      if (effect.echo) effect.echo->Process(block, frames);
      if (effect.flanger) effect.flanger->Process(block, frames);
    }
  }
  if (spectrum_.IsActive()) spectrum_.Push(block, frames);
  AddInto(block, 2 * frames, out);
}

}  // namespace sound
