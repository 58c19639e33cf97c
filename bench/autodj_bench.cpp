// The longest single tick step of an unattended Auto-DJ run: the main
// window shown (offscreen) with both decks on the manual output, a Library
// of 20 songs and three songs in the Auto-DJ list, Auto-DJ switched on and
// the window's own ticks run on a clock the benchmark moves. Over a run that
// cross-fades several pairs, each Auto-DJ step is timed on the wall, since a
// stall is what the DJ notices: the Auto-DJ tick (400 ms), the fast tick's
// hand-over at the end of a fade, and the one-second tick's next song (a
// load, and the list topped up from the Library). The figure is the longest
// of them, `autodj_longest_tick_ms`, at most 50; it is only made when the
// run really went through the three kinds of work.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "audio/SoundState.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/sound/DecodedSong.h"
#include "player/autodj/AutoDJNext.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckTickSteps.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/PlayPause.h"
#include "player/mixer/FxMenuCommands.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/ManualOutputs.h"
#include "support/PlayerProfile.h"

namespace {

using bench::DeckEngine;

constexpr int kRunSeconds = 40;
constexpr int kSliceMs = 10;

// A copy of the six-second fixture song: a load writes the song's ID into it.
QString CopySong(const QString& folder, const QString& name) {
  const QString path = folder + "/" + name + ".mp3";
  if (!QFile::copy(QStringLiteral(VELMORA_FIXTURES "/sound/loop.mp3"), path)) qFatal("missing fixture sound/loop.mp3");
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return path;
}

void AddRow(controls::ListView& list, const QString& path, const QString& title) {
  controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
  row.setSubItems(2, title);
  row.setSubItems(list.ColumnHeaders.Count() - 1, path);
}

// A deck's new song is decoded before it is heard, as a sound card's
// buffer would wait for it.
void WaitDecoded(const QByteArray& image) {
  int error = 0;
  auto song = sound::DecodedSong::Of(image, 0, image.size() - 1, &error);
  while (song && !song->Complete()) QThread::msleep(1);
}

void AutoDJLongestTick(benchmark::State& state) {
  QTemporaryDir dir;
  bench::MakePlayerProfile(dir.path());
  modVariables::sSongINIPath = modVariables::sBasePath + "config/songs/";
  QDir().mkpath(modVariables::sSongINIPath);
  player::setPause([](int) {});
  platform::FakeClock clock;
  platform::setClock(&clock);
  bench::UseManualOutputs();
  modVariables::iP1Volume = modVariables::iP2Volume = modVariables::iP1Fader = modVariables::iP2Fader = 255;

  for (auto _ : state) {
    frame::frmLoading::Instance();
    player::frmPlayer window;
    window.Form_Load();
    for (platform::Timer* timer : {&window.TimerSpectrum, &window.TimerScrollTitles, &window.TimerMessages,
                                   &window.TimerMP3s, &window.TimerOneSecond,
                                   window.findChild<platform::Timer*>(QStringLiteral("TimerAutoDJ"))})
      timer->setEnabled(false);
    window.show();
    QApplication::processEvents();

    for (int i = 1; i <= 20; ++i)
      AddRow(window.lvwFull(), CopySong(dir.path(), "library" + QString::number(i)), "library" + QString::number(i));
    for (int i = 1; i <= 3; ++i)
      AddRow(window.lvwAutoDJList(), CopySong(dir.path(), "list" + QString::number(i)), "list" + QString::number(i));
    for (int deck : {1, 2}) {
      const QString song = CopySong(dir.path(), "deck" + QString::number(deck));
      if (!player::decks::LoadSongByFilename(window, deck == 1, song, false, false)) qFatal("a deck refused its song");
      WaitDecoded(player::decks::DeckOf(window, deck).bytFile);
    }
    // A fade over the last second, the list taken from the top.
    modVariables::iFadeTime = 1;
    modVariables::iFadePlay = 0;
    modVariables::iCrossSpeed = 2;
    window.cboSongInfo(6).setListIndex(1);
    player::decks::lblPlayerPlay_Click(window, 1);
    player::mixer::AutoDJSwitchRow(window);
    if (!modVariables::bAutoDJ) qFatal("Auto-DJ did not switch on");

    double longestMs = 0;
    const auto timed = [&](auto&& step) {
      QElapsedTimer timer;
      timer.start();
      step();
      longestMs = std::max(longestMs, double(timer.nsecsElapsed()) / 1e6);
    };
    int handOvers = 0;
    bool toppedUp = false;
    for (int ms = kSliceMs; ms <= kRunSeconds * 1000; ms += kSliceMs) {
      for (int deck : {1, 2}) DeckEngine(deck).Render(kSliceMs * 44100 / 1000);
      clock.Advance(kSliceMs / 1000.0);
      // The fast tick's hand-over step, timed on its own; the tick then
      // finds the fade over and runs its other steps.
      const bool pending = modVariables::bAutoDJNextPending;
      timed([&] { player::decks::AutoDJHandOver(window); });
      handOvers += !pending && modVariables::bAutoDJNextPending;
      window.TimerSpectrum_Timer();
      if (ms % 400 == 0) timed([&] { player::autodj::TimerAutoDJ_Timer(window); });
      if (ms % 1000 == 0) {
        // The one-second tick's next-song step, taken up here as the tick
        // would take it up, so that its time is not mixed with the tick's
        // other work.
        if (modVariables::bAutoDJNextPending && clock.Monotonic() - modVariables::sngAutoDJNextTime > 2.0) {
          modVariables::bAutoDJNextPending = false;
          timed([&] { player::autodj::GetNewSongForAutoDJ(window); });
          toppedUp |= window.lvwAutoDJList().ListItems.Count() > 3;
        }
        window.TimerOneSecond_Timer();
        for (int deck : {1, 2}) WaitDecoded(player::decks::DeckOf(window, deck).bytFile);
      }
    }
    if (!modVariables::bAutoDJ || handOvers < 4 || !toppedUp) qFatal("the Auto-DJ run did not cycle and top up");
    state.SetIterationTime(longestMs / 1000);
    bench::Report("autodj_longest_tick_ms", longestMs);
    for (int deck : {1, 2}) DeckEngine(deck).Close();
  }
  platform::setClock(nullptr);
  frame::frmLoading::Unload();
}
BENCHMARK(AutoDJLongestTick)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
