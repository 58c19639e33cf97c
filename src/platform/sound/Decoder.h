// FFmpeg's decoding of one song image into 44100 Hz stereo 16-bit PCM.
#pragma once
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/PcmSink.h"
#include "platform/sound/SoundKind.h"

namespace sound {

class Decoder {
 public:
  // Opens `image` (bytes [offset, offset + length)), which must stay alive and
  // unchanged while the decoder lives, and decodes until the first sound comes
  // out, so that bytes that are no sound (empty, garbage, a header without a
  // single decodable frame) fail here, and so do bytes in a format `kind`
  // does not allow. nullptr and `error` (FSOUND_ERRORS) when they do.
  static std::unique_ptr<Decoder> Open(const QByteArray& image, int64_t offset, int64_t length, SoundKind kind,
                                       int* error);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Decodes the next frames into `sink` (at least one unless the song ends);
  // false when the song has ended (or cannot be read further), the last
  // frames, maybe none, in `sink`.
  bool DecodeNext(PcmSink& sink);

  // The length in frames the file claims, 0 when it claims none.
  int64_t EstimatedFrames() const { return estimatedFrames_; }

 private:
  struct Av;
  explicit Decoder(std::unique_ptr<Av> av);
  // Both give the frames they kept, -1 when the conversion fails.
  int64_t Convert(const void* frame, PcmSink& sink);
  int64_t Flush(PcmSink& sink);

  std::unique_ptr<Av> av_;
  int64_t estimatedFrames_ = 0;
  std::vector<int16_t> first_;  // the sound decoded while opening, handed out first
  bool firstPending_ = false;
  bool draining_ = false;
  bool ended_ = false;
};

}  // namespace sound
