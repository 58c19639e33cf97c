// Fitting a 2,000-character message into the ticker: the wrap to the
// ticker window's width (6210 twips) that every display of a long message
// runs before it shows. The figure is the median time of one wrap, in ms.
#include <QElapsedTimer>
#include <algorithm>
#include <vector>
#include <QString>
#include <benchmark/benchmark.h>

#include "player/ticker/TextFitting.h"
#include "support/Figures.h"

namespace {

// Words of mixed lengths, as a long notice or a song's comment reads.
QString Message() {
  static const char* words[] = {"The", "Auto-DJ", "crossfades", "from", "Player", "1", "to", "2", "when",
                                "the", "song", "ends;", "Requests", "and", "the", "DJ", "Playlist", "give",
                                "up", "their", "rows."};
  QString text;
  for (int i = 0; text.size() < 2000; ++i) text += QString::fromLatin1(words[(i * 7) % 21]) + QLatin1Char(' ');
  return text.left(2000);
}

void TickerFit(benchmark::State& state) {
  const QString message = Message();
  std::vector<double> ms;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const QString wrapped = player::ticker::WordWrapMessage(message, 6210);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(wrapped);
    if (wrapped.size() != message.size()) qFatal("the wrap changed the text's length");
    state.SetIterationTime(elapsed / 1000);
    ms.push_back(elapsed);
  }
  std::sort(ms.begin(), ms.end());
  bench::Report("ticker_fit_2k_ms", ms[ms.size() / 2]);
}
BENCHMARK(TickerFit)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
