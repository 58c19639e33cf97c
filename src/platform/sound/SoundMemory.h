// Memory for decoded sound (and the echo's long delay lines), a huge page
// (2 MiB) at a time.
//
// A minute of song is 10 MB of memory. Fresh from the kernel in 4 KiB pages
// that is some 2600 page faults, each a trap into the kernel, which cost more
// than the decoding itself on a virtual machine; a huge page costs one fault
// per 2 MiB. The kernel backs a block with a huge page where it allows
// (transparent huge pages "madvise" or "always"); elsewhere it is ordinary
// memory and only slower to fill.
//
// The blocks of a song that is let go are kept, up to a few minutes of sound,
// for the next song: a player opens one song after another, and a kept block
// costs neither a fault nor the kernel's zeroing of a fresh page.
#pragma once
#include <cstddef>
#include <memory>

namespace sound {

constexpr std::size_t kSoundBlockBytes = std::size_t(2) << 20;

// kSoundBlockBytes aligned to its size, holding whatever it last held;
// nullptr when the system has no memory left. Any thread but an audio one.
void* AllocateSoundBlock();
// Gives back a block of AllocateSoundBlock (nullptr: nothing).
void FreeSoundBlock(void* block);

// A block owned by one object.
struct SoundBlockDeleter {
  void operator()(void* block) const { FreeSoundBlock(block); }
};
using SoundBlock = std::unique_ptr<void, SoundBlockDeleter>;

}  // namespace sound
