// Where decoded frames (44100 Hz stereo 16-bit, interleaved L, R) go. The
// decoder converts straight into the memory a sink lends it, so that a
// song's sound is written once, where it is kept, and not first into a
// buffer of the decoder's own.
#pragma once
#include <cstdint>

namespace sound {

class PcmSink {
 public:
  // Memory for at least `frames` frames after those kept so far.
  virtual int16_t* Room(int64_t frames) = 0;
  // Keeps the first `frames` frames written to the last Room.
  virtual void Keep(int64_t frames) = 0;

 protected:
  ~PcmSink() = default;
};

}  // namespace sound
