// The sound engine: CPU time to play a 60-second MP3 against FFmpeg only
// decoding it, the time to mix one 10 ms block with two decks and the
// headphones playing, and the time to open a 5-minute song until its sound is
// ready. The songs are made at run time (sox, lame) in a temporary folder.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <time.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sound/DecodedSong.h"
#include "platform/sound/SoundEngine.h"
#include "support/Figures.h"

namespace {

using sound::SoundEngine;

constexpr int kBlock = 441;  // 10 ms

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A song of `seconds` of pink noise under a chord, as an MP3 image.
QByteArray MakeSong(const QTemporaryDir& dir, int seconds) {
  const QString wav = dir.filePath("song.wav"), mp3 = dir.filePath(QString("song%1.mp3").arg(seconds));
  const auto run = [](const QString& program, const QStringList& args) {
    if (QProcess::execute(program, args) != 0) qFatal("%s failed", qPrintable(program));
  };
  run("sox", {"-n", "-r", "44100", "-b", "16", "-c", "2", wav, "synth", QString::number(seconds), "pinknoise",
              "sine", "220", "sine", "330", "vol", "0.4"});
  run("lame", {"--quiet", "-b", "192", wav, mp3});
  QFile file(mp3);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(mp3));
  return file.readAll();
}

// FFmpeg decoding the image with nothing else: the floor of any player.
void DecodeOnly(const QByteArray& image) {
  struct Reader {
    const QByteArray* bytes;
    qint64 pos = 0;
  } reader{&image};
  auto read = [](void* opaque, uint8_t* buf, int n) -> int {
    auto* r = static_cast<Reader*>(opaque);
    const int count = int(std::min<qint64>(n, r->bytes->size() - r->pos));
    if (count <= 0) return AVERROR_EOF;
    memcpy(buf, r->bytes->constData() + r->pos, size_t(count));
    r->pos += count;
    return count;
  };
  AVIOContext* io = avio_alloc_context(static_cast<uint8_t*>(av_malloc(32768)), 32768, 0, &reader, read,
                                       nullptr, nullptr);
  AVFormatContext* format = avformat_alloc_context();
  format->pb = io;
  avformat_open_input(&format, nullptr, nullptr, nullptr);
  avformat_find_stream_info(format, nullptr);
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  AVCodecContext* context = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(context, format->streams[index]->codecpar);
  avcodec_open2(context, codec, nullptr);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == index && avcodec_send_packet(context, packet) >= 0)
      while (avcodec_receive_frame(context, frame) >= 0) benchmark::DoNotOptimize(frame->data[0][0]);
    av_packet_unref(packet);
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&context);
  avformat_close_input(&format);
  av_freep(&io->buffer);
  avio_context_free(&io);
}

// Waits for the image's decoding to finish, so that rendering faster than
// real time never runs dry. The wait is the bench's, not the engine's: it
// wakes seldom, so that its own wake-ups stay out of the figure.
void WaitDecoded(const QByteArray& image) {
  int error = 0;
  auto song = sound::DecodedSong::Of(image, 0, 0, &error);
  while (song && !song->Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// A deck as the player sets one up: its flanger and echo on the system
// channel, the FFT unit on, the song playing at `frequency`. Both effects are
// measured audible, the costlier case: the flanger at wet 30, depth 30,
// feedback 40, a still triangle, 2 ms, +90 degrees; the echo at wet 25, no
// feedback, 1 s on both sides. (At wet 0 they only record their input.)
int StartDeck(SoundEngine& engine, const QByteArray& image, int frequency, bool effects) {
  engine.SetOutput(SoundEngine::Output::Manual);
  engine.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX);
  engine.DSP_SetActive(engine.DSP_GetFFTUnit(), true);
  if (effects) {
    engine.FX_SetFlanger(engine.FX_Enable(sound::FSOUND_SYSTEMCHANNEL, sound::FSOUND_FX_FLANGE), 30, 30, 40,
                         0, 0, 2, 3);
    engine.FX_SetEcho(engine.FX_Enable(sound::FSOUND_SYSTEMCHANNEL, sound::FSOUND_FX_ECHO), 25, 0, 1000, 1000,
                      0);
  }
  const int stream = engine.Stream_Open(image, sound::FSOUND_LOADMEMORY | sound::FSOUND_MPEGACCURATE, 0,
                                        int(image.size()));
  const int channel = engine.Stream_PlayEx(sound::FSOUND_FREE, stream, 0, true);
  engine.SetVolume(channel, 200);
  engine.SetFrequency(channel, frequency);
  engine.SetPaused(channel, false);
  return channel;
}

void BM_EngineDecodeRatio(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray song = MakeSong(dir, 60);
  std::vector<double> floor, engine;
  for (auto _ : state) {
    double start = CpuSeconds();
    DecodeOnly(song);
    floor.push_back(CpuSeconds() - start);

    const QByteArray image(song.constData(), song.size());  // a fresh image: decoded anew
    // The engine itself (its FFT plan among others) is made once per run of
    // the player, not per song: outside the measure.
    auto deck = std::make_unique<SoundEngine>();
    start = CpuSeconds();
    {
      const int channel = StartDeck(*deck, image, 44100, true);
      WaitDecoded(image);
      std::vector<float> block(size_t(kBlock) * 2);
      for (int i = 0; deck->IsPlaying(channel); ++i) {
        deck->Render(block.data(), kBlock);
        if (i % 2 == 0) benchmark::DoNotOptimize(deck->DSP_GetSpectrum());  // the spectrum timer
      }
      deck->Close();
    }
    engine.push_back(CpuSeconds() - start);
  }
  bench::Report("engine_decode_ratio", Median(engine) / Median(floor));
}
BENCHMARK(BM_EngineDecodeRatio)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_EngineMixBlock(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray song = MakeSong(dir, 60);
  SoundEngine deck1, deck2, headphones;
  StartDeck(deck1, song, 44100, true);
  StartDeck(deck2, song, 46305, true);  // pitched up 5%: the resampler at work
  StartDeck(headphones, song, 44100, false);
  WaitDecoded(song);
  std::vector<float> block(size_t(kBlock) * 2);
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (SoundEngine* engine : {&deck1, &deck2, &headphones}) engine->Render(block.data(), kBlock);
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  bench::Report("engine_mix_block_share", Median(times) / 0.010);
}
BENCHMARK(BM_EngineMixBlock)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_EngineOpen(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray song = MakeSong(dir, 300);
  SoundEngine headphones;
  headphones.SetOutput(SoundEngine::Output::Manual);
  headphones.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX);
  // FFmpeg's first use in a process sets up its tables; a player pays that once.
  headphones.Stream_Close(headphones.Stream_Open(song, sound::FSOUND_LOADMEMORY, 0, 0));
  std::vector<float> block(size_t(kBlock) * 2);
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    const QByteArray image(song.constData(), song.size());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const int stream = headphones.Stream_Open(image, sound::FSOUND_LOADMEMORY | sound::FSOUND_MPEGACCURATE, 0,
                                              int(image.size()));
    const int channel = headphones.Stream_PlayEx(sound::FSOUND_FREE, stream, 0, true);
    // Ready: the first block after un-pausing is sound, not a wait.
    headphones.SetPaused(channel, false);
    for (long underruns = headphones.Underruns();;) {
      headphones.Render(block.data(), kBlock);
      if (headphones.Underruns() == underruns) break;
      underruns = headphones.Underruns();
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    headphones.Stream_Close(stream);
    state.ResumeTiming();
  }
  bench::Report("engine_open_ms", Median(times));
}
BENCHMARK(BM_EngineOpen)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
