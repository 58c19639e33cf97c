#include "platform/sound/DecodedSong.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <tuple>
#include <vector>

#include "platform/sound/Decoder.h"
#include "platform/sound/SoundMemory.h"

namespace sound {

namespace {

static_assert(DecodedSong::kChunkFrames * 2 * sizeof(int16_t) == kSoundBlockBytes, "a chunk is one block");

// The decodings alive, by the bytes they decode, so that the streams of one
// image (two on a deck, one more on the headphones) share one. Only the
// engine's callers and the last owner's release touch it, never the callback.
struct Registry {
  std::mutex mutex;
  std::map<std::tuple<const char*, int64_t, int64_t, SoundKind>, std::weak_ptr<DecodedSong>> songs;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::shared_ptr<DecodedSong> DecodedSong::Of(const QByteArray& image, int64_t offset, int64_t length, int* error,
                                             SoundKind kind) {
  if (length <= 0 || offset < 0 || length > image.size() - offset) length = image.size() - offset;
  // The entry's key stays unique while the song lives: it holds the bytes, so
  // their address cannot be reused by another image.
  const auto key = std::make_tuple(image.constData(), offset, length, kind);
  Registry& registry = TheRegistry();
  {
    std::lock_guard lock(registry.mutex);
    auto it = registry.songs.find(key);
    if (it != registry.songs.end()) {
      if (auto song = it->second.lock()) return song;
      registry.songs.erase(it);
    }
  }
  auto decoder = Decoder::Open(image, offset, length, kind, error);
  if (!decoder) return nullptr;
  std::shared_ptr<DecodedSong> song(new DecodedSong(image, length, std::move(decoder)));
  std::lock_guard lock(registry.mutex);
  registry.songs[key] = song;
  return song;
}

DecodedSong::DecodedSong(const QByteArray& image, int64_t length, std::unique_ptr<Decoder> decoder)
    : image_(image),
      decoder_(std::move(decoder)),
      maxFrames_(MaxFramesOf(length)),
      estimatedFrames_(std::min(decoder_->EstimatedFrames(), maxFrames_)),
      chunks_(new std::atomic<int16_t*>[kMaxChunks]) {
  for (int i = 0; i < kMaxChunks; ++i) chunks_[i].store(nullptr, std::memory_order_relaxed);
  // The first sound, decoded while opening, is ready before Of returns.
  const bool more = decoder_->DecodeNext(*this);
  if (more && Available() < maxFrames_)
    worker_ = std::thread([this] { Run(); });
  else
    complete_.store(true, std::memory_order_release);
}

DecodedSong::~DecodedSong() {
  stop_.store(true, std::memory_order_relaxed);
  if (worker_.joinable()) worker_.join();
  for (int i = 0; i < kMaxChunks; ++i) FreeSoundBlock(chunks_[i].load(std::memory_order_relaxed));
  // A later image may reuse the address; the registry's expired entry for
  // this one must not answer for it.
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  for (auto it = registry.songs.begin(); it != registry.songs.end();)
    it = it->second.expired() ? registry.songs.erase(it) : std::next(it);
}

int64_t DecodedSong::LengthFrames() const {
  const bool complete = Complete();
  const int64_t available = Available();
  return complete ? available : std::max(available, estimatedFrames_);
}

void DecodedSong::Run() {
  try {
    bool more = true;
    while (more && Available() < maxFrames_ && !stop_.load(std::memory_order_relaxed))
      more = decoder_->DecodeNext(*this);
  } catch (const std::bad_alloc&) {
    // Out of memory: the song ends where decoding got to.
  }
  decoder_.reset();
  complete_.store(true, std::memory_order_release);
}

int16_t* DecodedSong::ChunkAt(int64_t frame) {
  std::atomic<int16_t*>& chunk = chunks_[frame >> kChunkShift];
  int16_t* block = chunk.load(std::memory_order_relaxed);
  if (!block) {
    block = static_cast<int16_t*>(AllocateSoundBlock());
    if (!block) throw std::bad_alloc();
    // Published with the first frames written into it.
    chunk.store(block, std::memory_order_relaxed);
  }
  return block;
}

int16_t* DecodedSong::Room(int64_t frames) {
  const int64_t at = available_.load(std::memory_order_relaxed);
  spilling_ = at >= maxFrames_ || frames > ContiguousFrom(at);
  if (spilling_) {
    spill_.resize(size_t(frames) * 2);
    return spill_.data();
  }
  return ChunkAt(at) + (at & (kChunkFrames - 1)) * 2;
}

void DecodedSong::Keep(int64_t frames) {
  if (spilling_) {
    Append(spill_.data(), frames);
    return;
  }
  const int64_t at = available_.load(std::memory_order_relaxed);
  // Publishes the frames written into the chunk.
  available_.store(at + std::min(frames, maxFrames_ - at), std::memory_order_release);
}

void DecodedSong::Append(const int16_t* pcm, int64_t frames) {
  int64_t at = available_.load(std::memory_order_relaxed);
  frames = std::min(frames, maxFrames_ - at);  // the song is cut at the longest length kept
  while (frames > 0) {
    const int64_t n = std::min(frames, ContiguousFrom(at));
    std::memcpy(ChunkAt(at) + (at & (kChunkFrames - 1)) * 2, pcm, size_t(n) * 2 * sizeof(int16_t));
    pcm += n * 2;
    frames -= n;
    at += n;
  }
  // Publishes the frames (and the chunk pointers) written above.
  available_.store(at, std::memory_order_release);
}

}  // namespace sound
