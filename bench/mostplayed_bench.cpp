// The Most Played file of 100,000 rows: LoadMostPlayed into the window's
// list (rows numbered, coloured green or red through the New Songs and
// played-songs look-ups) against the floor of reading the same file and
// splitting it into its eight fields a row. Both are work on this thread,
// so the figure is a ratio of CPU times.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "frame/TextDecoding.h"
#include "frame/startup/frmLoading.h"
#include "lists/ListFileIO.h"
#include "player/stats/StatListFiles.h"
#include "player/stats/StatLists.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/PlayerProfile.h"

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 5;

// A format 2.0 file of kRows rows, a few hundred of them new or played.
QByteArray MostPlayedFile(player::frmPlayer& window) {
  static const char* words[] = {"Night", "Fever", "Love", "Drive", "Blue", "Dance", "Heart", "Gold", "Rain"};
  QString text;
  for (int i = 0; i < kRows; ++i) {
    const QString artist = QString(words[i % 9]) + " " + words[(i / 9) % 9];
    const QString path = "/home/dj/Music/" + artist + "/Song " + QString::number(i) + ".mp3";
    text += QString::number(90 + i % 80) + ".0\tSong " + QString::number(i) + "\t" + artist + "\t0" +
            QString::number(2 + i % 5) + ":1" + QString::number(i % 10) + ".3\tHouse\t" + QString::number(1 + i % 40) +
            "\t12/" + QString::number(1 + i % 28) + "/2026\t" + path + "\r\n";
    if (i % 500 == 0) window.sNewSongsTotal.add(path);
    if (i % 700 == 0) window.sSongsPlayedTotal.add(path);
  }
  return text.toUtf8();
}

struct Run {
  player::frmPlayer* window = nullptr;
  QString file;
  std::vector<QStringList> floorRows;
};

// Reads and splits the file as the load must; the rows are kept until the
// next call, as the list keeps its rows, so neither pays for fresh pages.
void Floor(void* context) {
  auto& run = *static_cast<Run*>(context);
  run.floorRows = player::stats::ReadStatRows(frame::DecodeText(lists::ReadWholeFile(run.file)), 8, "2.0");
  benchmark::DoNotOptimize(run.floorRows);
  if (run.floorRows.size() != kRows || run.floorRows.back().at(7).isEmpty()) qFatal("the floor did not split the file");
}

void Load(void* context) {
  auto& run = *static_cast<Run*>(context);
  if (player::stats::LoadMostPlayed(*run.window) != lists::LoadResult::Loaded ||
      run.window->lvwMostPlayed().ListItems.Count() != kRows)
    qFatal("the list did not load whole");
}

double MedianCpuSeconds(void (*once)(void*), Run& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const double start = bench::ThreadCpuSeconds();
    once(&run);
    times.push_back(bench::ThreadCpuSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void MostPlayedLoad(benchmark::State& state) {
  QTemporaryDir dir;
  bench::MakePlayerProfile(dir.path());
  frame::frmLoading::Instance();
  player::frmPlayer window;
  Run run{&window, modVariables::sBasePath + "playlists/mostplayed.vlm", {}};
  QFile file(run.file);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the list file");
  file.write(MostPlayedFile(window));
  file.close();
  for (auto _ : state) {
    const double floor = MedianCpuSeconds(Floor, run);
    const double load = MedianCpuSeconds(Load, run);
    state.SetIterationTime(load);
    bench::Report("mostplayed_load_100k_ratio", load / floor);
  }
}
BENCHMARK(MostPlayedLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
