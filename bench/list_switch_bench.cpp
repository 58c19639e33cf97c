// Switching to a 100,000-song Library and moving its selection by one row,
// as the DJ does it: the arrow beside the load buttons brings the Library
// up, the wheel moves its selection, and the window repaints (offscreen).
// - list_switch_100k_ms: the median of those steps until the repaint.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/listview/ListViewWidget.h"
#include "player/views/PageSwitch.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/LibraryRows.h"
#include "support/PlayerProfile.h"

namespace {

constexpr int kSongs = 100000;

void Wheel(controls::ListView& list, int delta) {
  QWidget* viewport = list.View()->viewport();
  const QPointF at(10, 10);
  QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(viewport, &event);
}

void ListSwitch(benchmark::State& state) {
  QTemporaryDir dir;
  bench::MakePlayerProfile(dir.path());
  player::setPause([](int) {});
  frame::frmLoading::Instance();
  player::frmPlayer window;
  window.Form_Load();
  for (platform::Timer* timer : {&window.TimerSpectrum, &window.TimerScrollTitles, &window.TimerMessages,
                                 &window.TimerMP3s, &window.TimerOneSecond})
    timer->setEnabled(false);
  bench::FillLibrary(window.lvwFull(), kSongs);
  window.lvwFull().setSelectedItem(window.lvwFull().ListItems(kSongs / 2));
  std::vector<double> times;
  int delta = -120;
  for (auto _ : state) {
    player::views::ShowPage(window, 2);  // Most Played, one step right of the Library
    window.repaint();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.iViewPLIndex = 2;
    player::views::ChangePlaylistsByArrows(window, true);  // to the Library
    window.TimerSpectrum.Tick();                           // the wheel follows the list shown
    Wheel(window.lvwFull(), delta);
    window.TimerSpectrum.Tick();                           // the focus poll: count line and info panel
    window.repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
    delta = -delta;
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) bench::Report("list_switch_100k_ms", times[times.size() / 2]);
}
BENCHMARK(ListSwitch)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
