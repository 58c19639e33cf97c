// A search of a 100,000-song Library as the DJ makes one: Enter in a
// search box holding the text, until the window has repainted with the
// results. The songs all have an artist, so no song file is read.
// - search_100k_ms: the slower of the medians of a text search ("Artist
//   42", about 1,100 hits) and a BPM search (128, about 6,000 hits);
// - search_100k_allhits_ms: the median of a text search that every song
//   holds ("Song", in every title), 100,000 hits.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "frame/startup/frmLoading.h"
#include "player/search/SearchBoxes.h"
#include "player/views/PageSwitch.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/LibraryRows.h"
#include "support/PlayerProfile.h"

namespace {

constexpr int kSongs = 100000;

// The profile is made before the window that loads it.
bool MakeProfile(const QTemporaryDir& dir) {
  bench::MakePlayerProfile(dir.path());
  player::setPause([](int) {});
  frame::frmLoading::Instance();
  return true;
}

struct Window {
  Window() {
    frm.Form_Load();
    for (platform::Timer* timer : {&frm.TimerSpectrum, &frm.TimerScrollTitles, &frm.TimerMessages, &frm.TimerMP3s,
                                   &frm.TimerOneSecond})
      timer->setEnabled(false);
    bench::FillLibrary(frm.lvwFull(), kSongs);
    player::views::ShowPage(frm, 0);
  }
  QTemporaryDir dir;
  bool profile = MakeProfile(dir);
  player::frmPlayer frm;
};

// The median time from Enter in box 0 holding `text` to the repaint, a
// search that finds at least `hits` songs.
double SearchMs(benchmark::State& state, const QString& text, int hits = 1000) {
  Window window;
  player::frmPlayer& frm = window.frm;
  std::vector<double> times;
  for (auto _ : state) {
    player::search::lblSearches_Click(frm, 0);
    frm.txtSearchBox(0).setText(text);
    frm.repaint();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&frm.txtSearchBox(0), &enter);
    // The lists tell their views of the new rows before the window paints.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    frm.repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
    if (frm.lvwSearch(0).ListItems.Count() < hits) state.SkipWithError("the search found too little");
  }
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

double textMs = 0, bpmMs = 0;

void TextSearch(benchmark::State& state) {
  textMs = SearchMs(state, QStringLiteral("Artist 42"));
  bench::Report("search_100k_ms", std::max(textMs, bpmMs));
}
BENCHMARK(TextSearch)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void BpmSearch(benchmark::State& state) {
  bpmMs = SearchMs(state, QStringLiteral("128"));
  bench::Report("search_100k_ms", std::max(textMs, bpmMs));
}
BENCHMARK(BpmSearch)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void AllHitsSearch(benchmark::State& state) {
  const double ms = SearchMs(state, QStringLiteral("Song"), kSongs);
  bench::Report("search_100k_allhits_ms", ms);
}
BENCHMARK(AllHitsSearch)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
