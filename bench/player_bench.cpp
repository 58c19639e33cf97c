// The main window's load with a 100,000-song Library: the whole Form_Load,
// from the empty window to the window shown, over a profile whose Library
// list file holds 100,000 songs.
// - player_load_100k_ms: the load as the DJ waits for it, the fixed
//   one-second pause before the window shows (the loading window's
//   farewell) included;
// - player_load_100k_work_ms: the same load without that pause, the work
//   alone (the median of three loads).
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Dialogs.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/PlayerProfile.h"

namespace {

constexpr int kSongs = 100000;

QByteArray LibraryFile() {
  static const char* words[] = {"Night", "Fever", "Love", "Drive", "Blue", "Dance", "Heart", "Gold", "Rain"};
  QString text;
  for (int i = 0; i < kSongs; ++i) {
    const QString artist = QString(words[i % 9]) + " " + words[(i / 9) % 9];
    text += QString::number(90 + i % 80) + ".0\tSong " + QString::number(i) + "\t" + artist + "\t0" +
            QString::number(2 + i % 5) + ":1" + QString::number(i % 10) + ".3\tHouse\t/home/dj/Music/" + artist +
            "/Song " + QString::number(i) + ".mp3\r\n";
  }
  return text.toUtf8();
}

// The profile every load reads, made once.
void MakeProfile() {
  static QTemporaryDir dir;
  static bool made = false;
  if (made) return;
  made = true;
  bench::MakePlayerProfile(dir.path());
  QFile file(modVariables::sBasePath + "playlists/fullplaylist.vlm");
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the list file");
  file.write(LibraryFile());
  file.close();
}

// One load of a fresh window, in milliseconds.
double LoadMs() {
  frame::frmLoading::Instance();
  player::frmPlayer window;
  QElapsedTimer timer;
  timer.start();
  window.Form_Load();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (window.lvwFull().ListItems.Count() != kSongs) qFatal("the Library did not load whole");
  return ms;
}

void PlayerLoad(benchmark::State& state) {
  MakeProfile();
  for (auto _ : state) {
    const double ms = LoadMs();
    state.SetIterationTime(ms / 1000);
    bench::Report("player_load_100k_ms", ms);
  }
}
BENCHMARK(PlayerLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void PlayerLoadWork(benchmark::State& state) {
  MakeProfile();
  player::setPause([](int) {});
  std::vector<double> times;
  for (auto _ : state) {
    times.push_back(LoadMs());
    state.SetIterationTime(times.back() / 1000);
  }
  player::setPause({});
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  bench::Report("player_load_100k_work_ms", times[times.size() / 2]);
}
BENCHMARK(PlayerLoadWork)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
