#include "platform/sound/Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}
#include <algorithm>
#include <cstring>

#include "platform/sound/Fsound.h"

namespace sound {

namespace {

constexpr int kIoBufferSize = 32 * 1024;
// Packets that may fail to decode in a row before the rest of a file counts
// as unreadable; a few bad frames in a song are skipped.
constexpr int kMaxBadPackets = 200;
// Packets read while opening in search of the first sound.
constexpr int kMaxPacketsToFirstSound = 400;
// The lowest sample rate decoded, far below any song's (MPEG audio and WMA
// start at 8000 Hz, the Vorbis encoder at a few thousand). A file may claim
// any rate, down to 1 Hz, and every sample then became 44100 frames: one
// packet of a few kilobytes took gigabytes before a song's length could be
// cut. From 1000 Hz a sample makes 45 frames at most.
constexpr int kLowestRate = 1000;

// FFmpeg's names of the demuxers each kind of sound may be read with.
const char* Demuxers(SoundKind kind) { return kind == SoundKind::Song ? "mp3,ogg,asf" : "wav"; }

struct MemoryReader {
  const uint8_t* data;
  int64_t size;
  int64_t pos = 0;

  static int Read(void* opaque, uint8_t* buf, int n) {
    auto* r = static_cast<MemoryReader*>(opaque);
    const int64_t left = r->size - r->pos;
    if (left <= 0) return AVERROR_EOF;
    const int count = int(std::min<int64_t>(n, left));
    std::memcpy(buf, r->data + r->pos, size_t(count));
    r->pos += count;
    return count;
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(opaque);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE) return r->size;
    int64_t target;
    if (whence == SEEK_SET) target = offset;
    else if (whence == SEEK_CUR) target = r->pos + offset;
    else if (whence == SEEK_END) target = r->size + offset;
    else return AVERROR(EINVAL);
    if (target < 0 || target > r->size) return AVERROR(EINVAL);
    r->pos = target;
    return target;
  }
};

// Gathers frames in a vector: the sound decoded while opening, before the
// song has memory of its own.
class VectorSink final : public PcmSink {
 public:
  explicit VectorSink(std::vector<int16_t>& pcm) : pcm_(pcm) {}
  int16_t* Room(int64_t frames) override {
    start_ = pcm_.size();
    pcm_.resize(start_ + size_t(frames) * 2);
    return pcm_.data() + start_;
  }
  void Keep(int64_t frames) override { pcm_.resize(start_ + size_t(frames) * 2); }

 private:
  std::vector<int16_t>& pcm_;
  size_t start_ = 0;
};

}  // namespace

struct Decoder::Av {
  QByteArray image;  // keeps the bytes alive
  MemoryReader reader{nullptr, 0};
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* swr = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int streamIndex = -1;
  // The input format swr was set up for; a change mid-song sets it up again.
  int swrRate = 0, swrFormat = -1;
  AVChannelLayout swrLayout{};

  ~Av() {
    av_channel_layout_uninit(&swrLayout);
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&swr);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

Decoder::Decoder(std::unique_ptr<Av> av) : av_(std::move(av)) {}
Decoder::~Decoder() = default;

std::unique_ptr<Decoder> Decoder::Open(const QByteArray& image, int64_t offset, int64_t length, SoundKind kind,
                                       int* error) {
  // A song that is no song is answered with a handle of 0; FFmpeg's own
  // remarks about it on stderr would only be noise.
  static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
  Q_UNUSED(quiet);
  *error = FSOUND_ERR_FILE_FORMAT;
  if (offset < 0 || offset > image.size()) return nullptr;
  if (length <= 0 || length > image.size() - offset) length = image.size() - offset;
  if (length <= 0) return nullptr;

  auto av = std::make_unique<Av>();
  av->image = image;
  av->reader = MemoryReader{reinterpret_cast<const uint8_t*>(av->image.constData()) + offset, length};
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
  av->io = avio_alloc_context(buffer, kIoBufferSize, 0, &av->reader, &MemoryReader::Read, nullptr,
                              &MemoryReader::Seek);
  if (!buffer || !av->io) {
    if (!av->io) av_free(buffer);
    *error = FSOUND_ERR_MEMORY;
    return nullptr;
  }
  av->format = avformat_alloc_context();
  av->format->pb = av->io;
  av->format->flags |= AVFMT_FLAG_CUSTOM_IO;
  av->format->format_whitelist = av_strdup(Demuxers(kind));
  if (!av->format->format_whitelist) {
    *error = FSOUND_ERR_MEMORY;
    return nullptr;
  }
  if (avformat_open_input(&av->format, nullptr, nullptr, nullptr) < 0) return nullptr;
  if (avformat_find_stream_info(av->format, nullptr) < 0) return nullptr;
  const AVCodec* codec = nullptr;
  av->streamIndex = av_find_best_stream(av->format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (av->streamIndex < 0 || !codec) return nullptr;
  AVStream* stream = av->format->streams[av->streamIndex];
  av->codec = avcodec_alloc_context3(codec);
  av->packet = av_packet_alloc();
  av->frame = av_frame_alloc();
  if (!av->codec || !av->packet || !av->frame) {
    *error = FSOUND_ERR_MEMORY;
    return nullptr;
  }
  if (avcodec_parameters_to_context(av->codec, stream->codecpar) < 0) return nullptr;
  av->codec->pkt_timebase = stream->time_base;
  if (avcodec_open2(av->codec, codec, nullptr) < 0) return nullptr;
  // Everything else in the file is skipped without being read into packets.
  for (unsigned i = 0; i < av->format->nb_streams; ++i)
    if (int(i) != av->streamIndex) av->format->streams[i]->discard = AVDISCARD_ALL;

  std::unique_ptr<Decoder> decoder(new Decoder(std::move(av)));
  const AVFormatContext* f = decoder->av_->format;
  if (f->duration > 0)
    decoder->estimatedFrames_ = av_rescale(f->duration, kNativeRate, AV_TIME_BASE);
  else if (stream->duration > 0)
    decoder->estimatedFrames_ = av_rescale_q(stream->duration, stream->time_base, AVRational{1, kNativeRate});

  // A song must give sound before it counts as one.
  VectorSink first(decoder->first_);
  for (int i = 0; i < kMaxPacketsToFirstSound; ++i) {
    const bool more = decoder->DecodeNext(first);
    if (!decoder->first_.empty()) {
      decoder->firstPending_ = true;
      decoder->ended_ = !more;
      return decoder;
    }
    if (!more) break;
  }
  return nullptr;
}

bool Decoder::DecodeNext(PcmSink& sink) {
  if (firstPending_) {
    firstPending_ = false;
    const int64_t frames = int64_t(first_.size() / 2);
    std::memcpy(sink.Room(frames), first_.data(), first_.size() * sizeof(int16_t));
    sink.Keep(frames);
    std::vector<int16_t>().swap(first_);
    return !ended_;
  }
  if (ended_) return false;
  Av& av = *av_;
  int badPackets = 0;
  for (;;) {
    const int received = avcodec_receive_frame(av.codec, av.frame);
    if (received == 0) {
      const int64_t kept = Convert(av.frame, sink);
      av_frame_unref(av.frame);
      if (kept < 0) break;
      if (kept > 0) return true;
      continue;
    }
    if (received == AVERROR_EOF || draining_) break;
    if (received != AVERROR(EAGAIN) && ++badPackets > kMaxBadPackets) break;
    const int read = av_read_frame(av.format, av.packet);
    if (read < 0) {
      draining_ = true;
      avcodec_send_packet(av.codec, nullptr);
      continue;
    }
    if (av.packet->stream_index == av.streamIndex) {
      const int sent = avcodec_send_packet(av.codec, av.packet);
      if (sent < 0 && sent != AVERROR(EAGAIN) && ++badPackets > kMaxBadPackets) {
        av_packet_unref(av.packet);
        break;
      }
      if (sent >= 0) badPackets = 0;
    }
    av_packet_unref(av.packet);
  }
  ended_ = true;
  Flush(sink);
  return false;
}

int64_t Decoder::Convert(const void* frameData, PcmSink& sink) {
  Av& av = *av_;
  const auto* frame = static_cast<const AVFrame*>(frameData);
  if (frame->nb_samples <= 0 || frame->sample_rate <= 0) return 0;
  if (frame->sample_rate < kLowestRate) return -1;
  AVChannelLayout layout{};
  if (frame->ch_layout.nb_channels > 0 && frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_copy(&layout, &frame->ch_layout);
  else
    av_channel_layout_default(&layout, std::max(1, frame->ch_layout.nb_channels));
  int64_t flushed = 0;
  if (!av.swr || frame->sample_rate != av.swrRate || frame->format != av.swrFormat ||
      av_channel_layout_compare(&layout, &av.swrLayout) != 0) {
    // The samples still inside the old resampler are let out first.
    if (av.swr) flushed = std::max<int64_t>(Flush(sink), 0);
    swr_free(&av.swr);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&av.swr, &stereo, AV_SAMPLE_FMT_S16, kNativeRate, &layout,
                            AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
        swr_init(av.swr) < 0) {
      av_channel_layout_uninit(&layout);
      swr_free(&av.swr);
      return -1;
    }
    av.swrRate = frame->sample_rate;
    av.swrFormat = frame->format;
    av_channel_layout_uninit(&av.swrLayout);
    av.swrLayout = layout;
  } else {
    av_channel_layout_uninit(&layout);
  }
  const int capacity = swr_get_out_samples(av.swr, frame->nb_samples);
  if (capacity <= 0) return flushed;
  auto* out = reinterpret_cast<uint8_t*>(sink.Room(capacity));
  const int got = swr_convert(av.swr, &out, capacity, const_cast<const uint8_t**>(frame->extended_data),
                              frame->nb_samples);
  sink.Keep(std::max(got, 0));
  return got < 0 ? -1 : flushed + got;
}

int64_t Decoder::Flush(PcmSink& sink) {
  Av& av = *av_;
  if (!av.swr) return 0;
  const int capacity = swr_get_out_samples(av.swr, 0);
  if (capacity <= 0) return 0;
  auto* out = reinterpret_cast<uint8_t*>(sink.Room(capacity));
  const int got = swr_convert(av.swr, &out, capacity, nullptr, 0);
  sink.Keep(std::max(got, 0));
  return got < 0 ? -1 : got;
}

}  // namespace sound
