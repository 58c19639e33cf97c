#include "platform/sound/SoundMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace sound {

namespace {

// Blocks kept for the next song: 64 MiB, some six minutes of sound. More go
// back to the system.
constexpr std::size_t kMaxKept = 32;

struct Kept {
  std::mutex mutex;
  std::vector<void*> blocks;
};

Kept& TheKept() {
  // Never destroyed: a song let go while the program exits still finds it.
  static Kept* kept = [] {
    auto* k = new Kept;
    k->blocks.reserve(kMaxKept);
    return k;
  }();
  return *kept;
}

void* MapBlock() {
  // The kernel only puts a huge page where a whole aligned 2 MiB lies: twice
  // that is mapped and all but the aligned middle is given back.
  const std::size_t span = 2 * kSoundBlockBytes;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kSoundBlockBytes - 1) & ~std::uintptr_t(kSoundBlockBytes - 1);
  if (const std::size_t head = aligned - start) munmap(mapped, head);
  if (const std::size_t tail = start + span - (aligned + kSoundBlockBytes))
    munmap(reinterpret_cast<void*>(aligned + kSoundBlockBytes), tail);
  void* block = reinterpret_cast<void*>(aligned);
  // Only a hint: without it the block is still good memory.
  madvise(block, kSoundBlockBytes, MADV_HUGEPAGE);
  return block;
}

}  // namespace

void* AllocateSoundBlock() {
  Kept& kept = TheKept();
  {
    std::lock_guard lock(kept.mutex);
    if (!kept.blocks.empty()) {
      void* block = kept.blocks.back();
      kept.blocks.pop_back();
      return block;
    }
  }
  return MapBlock();
}

void FreeSoundBlock(void* block) {
  if (!block) return;
  Kept& kept = TheKept();
  {
    std::lock_guard lock(kept.mutex);
    if (kept.blocks.size() < kMaxKept) {
      kept.blocks.push_back(block);
      return;
    }
  }
  munmap(block, kSoundBlockBytes);
}

}  // namespace sound
