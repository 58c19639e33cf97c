// The CPU the main window's ticks take while two songs play: one minute of
// play on both decks, the window shown (offscreen) and painted, every tick
// run at its own interval (the fast one at the 16 ms the timers allow) on a
// clock the benchmark moves, and the window repainted once a frame. The figure is the tick thread's CPU time,
// painting included, over the minute of play: `ticks_cpu_share`, at most
// 0.05. Mixing the sound is the engines' work on their own threads in real
// play and is left out of the figure.
#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Clock.h"
#include "platform/sound/DecodedSong.h"
#include "player/decks/DeckVariables.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/Fixtures.h"
#include "support/ManualOutputs.h"
#include "support/PlayerProfile.h"

namespace {

using bench::DeckEngine;

constexpr int kPlaySeconds = 60;
constexpr int kStepMs = 4;

QByteArray Song(const char* name) { return bench::FixtureBytes(QStringLiteral("sound/") + name); }

// Opens `image` on a deck, decoded whole, playing from the start.
void PutOnDeck(player::frmPlayer& window, int deck, const QByteArray& image, const QString& title) {
  sound::SoundEngine& engine = DeckEngine(deck);
  const int stream = engine.Stream_Open(image, sound::FSOUND_LOADMEMORY, 0, int(image.size()));
  int error = 0;
  auto decoded = sound::DecodedSong::Of(image, 0, 0, &error);
  while (decoded && !decoded->Complete()) QThread::msleep(1);
  const int channel = engine.Stream_PlayEx(sound::FSOUND_FREE, stream, 0, false);
  (deck == 1 ? modVariables::lngP1Stream : modVariables::lngP2Stream) = stream;
  (deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel) = channel;
  (deck == 1 ? modVariables::iP1LoopStream : modVariables::iP2LoopStream) = 1;
  (deck == 1 ? window.DeckP1.sFilename : window.DeckP2.sFilename) = QStringLiteral("/music/") + title + ".mp3";
  // The titles as the deck's loader writes them.
  auto& boxes = deck == 1 ? window.picP1TitleScroll : window.picP2TitleScroll;
  const int f = deck == 1 ? 0 : 2;
  for (int copy : {f, f + 1}) {
    window.lblPlayerTitle(copy).setCaption(title + "    -    Bench Artist    -    House");
    boxes(copy).setWidth(window.lblPlayerTitle(copy).Width());
  }
  boxes(f).setLeft(0);
  boxes(f + 1).setLeft(boxes(f).Width() + 350);
}

// A song shorter than the minute starts again where it ended.
void KeepPlaying(int deck) {
  sound::SoundEngine& engine = DeckEngine(deck);
  const int stream = deck == 1 ? modVariables::lngP1Stream : modVariables::lngP2Stream;
  int& channel = deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel;
  if (engine.IsPlaying(channel)) return;
  engine.Stream_SetTime(stream, 0);
  channel = engine.Stream_PlayEx(sound::FSOUND_FREE, stream, 0, false);
}

void TicksCpuShare(benchmark::State& state) {
  QTemporaryDir dir;
  bench::MakePlayerProfile(dir.path());
  player::setPause([](int) {});
  platform::FakeClock clock;
  platform::setClock(&clock);
  bench::UseManualOutputs();
  for (int deck : {1, 2}) {
    sound::SoundEngine& engine = DeckEngine(deck);
    engine.DSP_SetActive(engine.DSP_GetFFTUnit(), true);
  }
  const QByteArray songs[] = {Song("bass.mp3"), Song("clicks.mp3")};

  for (auto _ : state) {
    frame::frmLoading::Instance();
    player::frmPlayer window;
    window.Form_Load();
    for (platform::Timer* timer : {&window.TimerSpectrum, &window.TimerScrollTitles, &window.TimerMessages,
                                   &window.TimerMP3s, &window.TimerOneSecond})
      timer->setEnabled(false);
    window.show();
    QApplication::processEvents();
    PutOnDeck(window, 1, songs[0], QStringLiteral("Bass Pulse"));
    PutOnDeck(window, 2, songs[1], QStringLiteral("Clicks"));

    double cpu = 0;
    for (int ms = 0; ms < kPlaySeconds * 1000; ms += kStepMs) {
      for (int deck : {1, 2}) {
        DeckEngine(deck).Render(kStepMs * 44100 / 1000);
        KeepPlaying(deck);
      }
      clock.Advance(kStepMs / 1000.0);
      const double before = bench::ThreadCpuSeconds();
      if (ms % 16 == 0) window.TimerSpectrum_Timer();
      if (ms % 20 == 0) window.TimerScrollTitles_Timer();
      if (ms % 200 == 0) window.TimerMP3s_Timer();
      if (ms % 1000 == 0) window.TimerOneSecond_Timer();
      // The repaints the ticks asked for, once a frame of a 60 Hz screen.
      if (ms % 16 == 0) QApplication::processEvents();
      cpu += bench::ThreadCpuSeconds() - before;
    }
    const double share = cpu / kPlaySeconds;
    state.SetIterationTime(cpu);
    bench::Report("ticks_cpu_share", share);
    for (int deck : {1, 2}) DeckEngine(deck).Close();
    modVariables::lngP1Stream = modVariables::lngP1Channel = modVariables::lngP2Stream = modVariables::lngP2Channel = 0;
  }
  platform::setClock(nullptr);
  frame::frmLoading::Unload();
}
BENCHMARK(TicksCpuShare)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
