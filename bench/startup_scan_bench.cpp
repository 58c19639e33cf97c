// The start-up scan a new profile asks for (PROG SETTINGS/SCANFORNEW
// "True"), as the DJ waits for it: the main window's whole load over a
// profile whose media folder holds 10,000 small tagged MP3 files in nested
// folders (10 x 10 folders of 100 songs, half of them with a song ID and a
// stored BPM), against the same load without the scan. Both start from an
// empty Library file; the loading window is on screen, as at a real start.
// - startup_scan_10k_s: the time the scan adds to reaching the main window,
//   the median of three loads with it less the median of three without, in
//   seconds; at most 1.0.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/frmLoading.h"
#include "lists/FolderListFile.h"
#include "player/window/Pause.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"
#include "support/Fixtures.h"
#include "support/PlayerProfile.h"

namespace {

constexpr int kSongs = 10000;

// An MP3 as the scan reads it: its first frames and its ID3v1 tag.
QByteArray ShortMp3(const char* name) {
  const QByteArray whole = bench::FixtureBytes(QStringLiteral("songs/") + name);
  return whole.left(2048) + whole.right(128);
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// The profile and its media folder, made once.
void MakeProfile() {
  static QTemporaryDir dir;
  static bool made = false;
  if (made) return;
  made = true;
  bench::MakePlayerProfile(dir.path());
  const QString music = dir.path() + "/music/";
  const QByteArray songs[] = {ShortMp3("v11.mp3"), ShortMp3("vlm.mp3")};
  for (int i = 0; i < kSongs; ++i) {
    const QString folder = music + QStringLiteral("Artist %1/Album %2/").arg(i / 1000).arg(i / 100 % 10);
    if (i % 100 == 0) QDir().mkpath(folder);
    Write(folder + QStringLiteral("%1 Song.mp3").arg(i % 100, 2, 10, QChar('0')), songs[i % 2]);
  }
  modVariables::sSongINIPath = modVariables::sBasePath + "config/songs/";
  const QString songINI = modVariables::sSongINIPath + "12132026833202/";
  QDir().mkpath(songINI);
  modINIMod::WriteINI("SONG INFO", "BPM", "128.0", songINI + "12132026833202.ini");
  lists::WriteFolderList(modVariables::sBasePath + "config/options/medialists.vlm", {{music, "Yes"}});
}

// One load of a fresh window from an empty Library file, in seconds.
double LoadSeconds(bool scan) {
  Write(modVariables::sBasePath + "playlists/fullplaylist.vlm", {});
  modINIMod::WriteINI("PROG SETTINGS", "SCANFORNEW", scan ? "True" : "False", frame::ProfileSettingsFile());
  frame::frmLoading::Instance().show();
  player::frmPlayer window;
  QElapsedTimer timer;
  timer.start();
  window.Form_Load();
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  const int rows = window.lvwFull().ListItems.Count();
  if (rows != (scan ? kSongs : 0)) qFatal("the Library holds %d rows", rows);
  if (scan && (window.lvwFull().ListItems(1).SubItems(2) != "Night Ride" ||
               window.lvwFull().ListItems(kSongs).SubItems(1) != "128.0"))
    qFatal("the tags were not read");
  return seconds;
}

double Median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

void StartupScan(benchmark::State& state) {
  MakeProfile();
  player::setPause([](int) {});
  std::vector<double> with, without;
  for (auto _ : state) {
    without.push_back(LoadSeconds(false));
    with.push_back(LoadSeconds(true));
    state.SetIterationTime(with.back() - without.back());
  }
  player::setPause({});
  bench::Report("startup_scan_10k_s", Median(with) - Median(without));
}
BENCHMARK(StartupScan)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
