// A song image decoded once into 44100 Hz stereo 16-bit PCM in memory, which
// every stream of that image reads.
//
// A worker thread decodes the image from start to end as fast as it can and
// publishes how far it has got: it writes the frames, then stores the frame
// count with release; a reader that loads the count with acquire may read
// every frame below it. Frames live in fixed chunks that never move, so the
// sound card's callback reads them without a lock while the worker appends.
// A chunk is one block of SoundMemory.h, and the decoder writes the frames
// straight into it.
#pragma once
#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sound/Fsound.h"
#include "platform/sound/PcmSink.h"
#include "platform/sound/SoundKind.h"

namespace sound {

class Decoder;

class DecodedSong final : private PcmSink {
 public:
  static constexpr int kChunkShift = 19;  // 524288 frames (11.9 s, 2 MiB) a chunk
  static constexpr int64_t kChunkFrames = int64_t(1) << kChunkShift;

  // What one song may take. A song is cut at two hours (1.3 GB of memory):
  // longer than any song a DJ mixes, and long enough for a whole recorded
  // set. It is cut sooner where its file would hold less than 64 bytes a
  // second of sound: a sixteenth of the lowest bitrate of MPEG audio, a
  // third of the thinnest file the Vorbis encoder makes (silence at 4000 Hz,
  // 180 bytes a second). A file crafted to claim more (a few kilobytes of
  // all but empty packets that decode to hours) gets no more memory than
  // its size allows: 100 KB at most 27 minutes.
  static constexpr int64_t kMaxFrames = int64_t(2) * 60 * 60 * kNativeRate;
  static constexpr int64_t kLeastBytesPerSecond = 64;
  static constexpr int kMaxChunks = int((kMaxFrames + kChunkFrames - 1) / kChunkFrames);
  // The most frames kept of a song whose file is `bytes` long.
  static int64_t MaxFramesOf(int64_t bytes) {
    return std::min(kMaxFrames, bytes * kNativeRate / kLeastBytesPerSecond);
  }

  // The decoding of bytes [offset, offset + length) of `image` as `kind`:
  // the one already running for them when there is one, else a new one.
  // Null with `error` set when the bytes are no sound of that kind.
  static std::shared_ptr<DecodedSong> Of(const QByteArray& image, int64_t offset, int64_t length, int* error,
                                         SoundKind kind = SoundKind::Song);
  ~DecodedSong();
  DecodedSong(const DecodedSong&) = delete;
  DecodedSong& operator=(const DecodedSong&) = delete;

  // Frames decoded so far (acquire; frames below it may be read).
  int64_t Available() const { return available_.load(std::memory_order_acquire); }
  // True once Available() is the whole song.
  bool Complete() const { return complete_.load(std::memory_order_acquire); }
  // The whole song's length: exact once complete, else the file's estimate.
  int64_t LengthFrames() const;

  // Frame `i` (below Available()): its left and right samples.
  const int16_t* Frame(int64_t i) const {
    return chunks_[i >> kChunkShift].load(std::memory_order_relaxed) + (i & (kChunkFrames - 1)) * 2;
  }
  // The frames from `i` to the end of its chunk are contiguous.
  static int64_t ContiguousFrom(int64_t i) { return kChunkFrames - (i & (kChunkFrames - 1)); }

  // Starts bringing the decoded frames among [from, from + count) into the
  // processor's cache, without waiting for them. A player reads the song
  // once, in order, a block at a time, and the processor's own prefetching
  // stops at every 4 KiB page: fetched a block ahead, the frames are there
  // when the next block mixes them.
  void Prefetch(int64_t from, int64_t count) const {
    constexpr int64_t kFramesPerLine = 64 / (2 * sizeof(int16_t));
    const int64_t end = std::min(from + count, Available());
    for (int64_t i = std::max<int64_t>(from, 0); i < end; i += kFramesPerLine) __builtin_prefetch(Frame(i));
  }

 private:
  struct Key;
  DecodedSong(const QByteArray& image, int64_t length, std::unique_ptr<Decoder> decoder);
  void Run();
  // The decoder's frames go straight into the chunk they start in, where
  // they fit; the few that would run over its end go through `spill_`.
  int16_t* Room(int64_t frames) override;
  void Keep(int64_t frames) override;
  void Append(const int16_t* pcm, int64_t frames);
  // The chunk that holds `frame`, given memory when it has none yet.
  int16_t* ChunkAt(int64_t frame);

  QByteArray image_;  // keeps the bytes the decoder reads alive
  std::unique_ptr<Decoder> decoder_;
  int64_t maxFrames_;
  int64_t estimatedFrames_ = 0;
  std::unique_ptr<std::atomic<int16_t*>[]> chunks_;
  std::atomic<int64_t> available_{0};
  std::atomic<bool> complete_{false};
  std::atomic<bool> stop_{false};
  std::vector<int16_t> spill_;
  bool spilling_ = false;  // the last Room was spill_
  std::thread worker_;
};

}  // namespace sound
