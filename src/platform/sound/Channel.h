// A stream (a song being played from its decoded sound) and a channel (the
// voice of the mixer that plays a stream).
//
// Ownership of the fields: "caller" fields belong to the engine's caller's
// thread and change only under the mixer's lock; "callback" fields belong to
// the audio thread, which reads and writes them only while holding the lock
// (it try-locks); atomics are shared, each with its ordering noted.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/sound/DecodedSong.h"
#include "platform/sound/Fsound.h"

namespace sound {

struct Stream {
  std::shared_ptr<DecodedSong> song;  // caller
  int channel = 0;                    // caller: the channel handle it plays on, 0 none

  // A seek the callback has yet to take up, -1 none. The caller stores the
  // frame with release; the callback takes it with an acq_rel exchange.
  std::atomic<int64_t> seekRequest{-1};
  // The position of the last frame mixed, in frames (fractional while the
  // frequency is not 44100): what has been heard. Written by the callback and
  // by a seek, read by the caller; relaxed, as it publishes nothing else.
  std::atomic<double> heard{0.0};
  // The stream played to its end; the next play starts it again.
  std::atomic<bool> ended{false};

  double position = 0.0;  // callback: the next frame to mix

  // Position in frames as the caller sees it: a pending seek, else what has
  // been heard.
  double Position() const {
    const int64_t seek = seekRequest.load(std::memory_order_acquire);
    return seek >= 0 ? double(seek) : heard.load(std::memory_order_relaxed);
  }
  void Seek(int64_t frame) {
    heard.store(double(frame), std::memory_order_relaxed);
    ended.store(false, std::memory_order_relaxed);
    seekRequest.store(frame, std::memory_order_release);
  }
};

struct Channel {
  enum State : int { Free, Playing, Ended };

  // Free -> Playing and back by the caller under the lock; Playing -> Ended by
  // the callback. Release on store, acquire on load: a caller seeing Ended
  // also sees the stream's end position.
  std::atomic<int> state{Free};
  Stream* stream = nullptr;  // caller, under the lock
  int generation = 0;        // caller: makes stale handles of this slot fail

  // Set by the caller, read by the callback at each block; relaxed, each is
  // one value that publishes nothing else.
  std::atomic<bool> paused{false};
  std::atomic<int> volume{255};
  std::atomic<int> frequency{kNativeRate};

  // callback: the gain and speed the last block ended at, so that changes
  // glide across the next block instead of clicking.
  float gain = 1.0f;
  double speed = 1.0;
  bool sounding = false;  // the last block played this channel

  // Adds `frames` stereo frames of the channel to `out` and moves the
  // stream on. False when the song is not decoded far enough yet (the
  // channel then stands still).
  bool MixInto(float* out, int frames);

 private:
  void Reached(int64_t end);
};

}  // namespace sound
