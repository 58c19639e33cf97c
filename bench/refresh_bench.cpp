// A Library refresh whose add-remove list takes songs out: the refresh
// wait's tick on "SELECT" applies the list to a Library of 20,000 songs
// shown on its page, the list removing every other song, 10,000 in all.
// - refresh_remove_10k_ms: the median time from the tick until the window
//   has repainted with the Library that is left.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/frmLoading.h"
#include "lists/AddRemoveListFile.h"
#include "player/views/PageSwitch.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/LibraryRows.h"
#include "support/PlayerProfile.h"

namespace {

constexpr int kSongs = 20000;

// REMOVE records for the even-numbered songs of bench::FillLibrary.
QByteArray RemovalList() {
  QByteArray text;
  for (int i = 2; i <= kSongs; i += 2)
    text += "\"\",\"\",\"\",\"\",\"/home/dj/Music/missing/Song " + QByteArray::number(i) + ".mp3\",\"REMOVE\"\r\n";
  return text;
}

void RefreshRemove(benchmark::State& state) {
  QTemporaryDir dir;
  bench::MakePlayerProfile(dir.path());
  player::setPause([](int) {});
  frame::frmLoading::Instance();
  player::frmPlayer window;
  window.Form_Load();
  for (platform::Timer* timer : {&window.TimerSpectrum, &window.TimerScrollTitles, &window.TimerMessages,
                                 &window.TimerMP3s, &window.TimerOneSecond, &window.TimerShellWait})
    timer->setEnabled(false);
  player::views::ShowPage(window, 1);  // the Library
  const QByteArray list = RemovalList();
  std::vector<double> times;
  for (auto _ : state) {
    bench::FillLibrary(window.lvwFull(), kSongs);
    window.repaint();
    QCoreApplication::processEvents();
    QFile file(lists::AddRemoveListFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size()) qFatal("cannot write the list");
    file.close();
    modINIMod::WriteINI("REFRESH", "STATUS", "SELECT", frame::RefreshStatusFile());
    QElapsedTimer timer;
    timer.start();
    window.TimerShellWait.Tick();
    // The list tells its view of the change before the window paints.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    window.repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
    if (window.lvwFull().ListItems.Count() != kSongs / 2 || QFile::exists(lists::AddRemoveListFile()))
      state.SkipWithError("the list was not applied");
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) bench::Report("refresh_remove_10k_ms", times[times.size() / 2]);
}
BENCHMARK(RefreshRemove)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
