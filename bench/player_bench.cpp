// The main window's load with a 100,000-song Library: the whole Form_Load,
// from the empty window to the window shown, over a profile whose Library
// list file holds 100,000 songs. The load's fixed one-second pause before
// the window shows (the loading window's farewell) is part of the figure.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Dialogs.h"
#include "player/window/Companions.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"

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

void PlayerLoad(benchmark::State& state) {
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
  modVariables::sBasePath = dir.path() + "/Default/";
  modVariables::sProfileName = "Default";
  modVariables::sPlaylistVersion = "2.0";
  modVariables::bConvertPlaylists = false;
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = "JUSTLOG";
  QDir().mkpath(modVariables::sBasePath + "playlists");
  QDir().mkpath(modVariables::sBasePath + "config/options");
  QFile file(modVariables::sBasePath + "playlists/fullplaylist.vlm");
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the list file");
  file.write(LibraryFile());
  file.close();
  player::companions::setStarter([](const QString&) { return true; });

  for (auto _ : state) {
    frame::frmLoading::Instance();
    player::frmPlayer window;
    QElapsedTimer timer;
    timer.start();
    window.Form_Load();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (window.lvwFull().ListItems.Count() != kSongs) qFatal("the Library did not load whole");
    state.SetIterationTime(ms / 1000);
    bench::Report("player_load_100k_ms", ms);
  }
}
BENCHMARK(PlayerLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
