// The watch-folder scanner's scan over 10,000 songs: the walk of a tree of
// 100 folders (MP3s, half of them with a song ID and a stored BPM, Ogg
// Vorbis and WMA files), the tag pass over every song and the watch list
// written. The walk's pause of 50 ms after each song (500 s here) is
// replaced by nothing, so the figure is the scanner's own work:
// `scan_tags_10k_s`, the median of three scans in seconds, at most 10.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "frame/CompanionProfile.h"
#include "frame/INI.h"
#include "frame/ProgramLock.h"
#include "frame/modVariables.h"
#include "lists/FolderListFile.h"
#include "scanner/frmMain.h"
#include "support/Figures.h"
#include "support/Fixtures.h"

namespace {

constexpr int kSongs = 10000;
constexpr int kFolders = 100;

QByteArray Fixture(const char* name) { return bench::FixtureBytes(QStringLiteral("songs/") + name); }

// An MP3 as the reader sees it: its first frames and its ID3v1 tag.
QByteArray ShortMp3(const char* name) {
  const QByteArray whole = Fixture(name);
  return whole.left(2048) + whole.right(128);
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// The profile, the watch folder of 10,000 songs and the scanner on it.
struct Scene {
  QTemporaryDir dir;
  frame::ProgramLock player;
  scanner::frmMain scan;

  Scene() {
    const QString profile = dir.path() + "/profiles/Bench/";
    const QString music = dir.path() + "/music/";
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    QDir().mkpath(profile + "config/options");
    frame::SetCompanionProfile(profile);
    if (!player.Take(frame::ProgramLockFile(profile, "velmora-qx"))) qFatal("cannot hold the player's lock");
    modVariables::sBasePath = profile;
    const QByteArray songs[] = {ShortMp3("v11.mp3"), ShortMp3("vlm.mp3"), Fixture("vendor32.ogg"), Fixture("song.wma")};
    const char* types[] = {".mp3", ".mp3", ".ogg", ".wma"};
    for (int i = 0; i < kSongs; ++i) {
      const QString folder = music + QStringLiteral("%1/").arg(i % kFolders, 3, 10, QChar('0'));
      if (i < kFolders) QDir().mkpath(folder);
      const int kind = i % 10 < 7 ? i % 2 : i % 10 < 9 ? 2 : 3;  // 70 % MP3, 20 % Ogg, 10 % WMA
      Write(folder + QStringLiteral("Song %1").arg(i, 5, 10, QChar('0')) + types[kind], songs[kind]);
    }
    QDir().mkpath(profile + "config/songs/12132026833202");
    modINIMod::WriteINI("SONG INFO", "BPM", "128.0", profile + "config/songs/12132026833202/12132026833202.ini");
    lists::WriteFolderList(profile + "config/options/watchfolders.vlm", {{music, "Yes"}});
    modINIMod::WriteINI("WATCH FOLDERS", "LIMITCOUNT", "False", profile + "config/options/settings.ini");
    scan.TimerCheckQuit.setEnabled(false);
    scan.TimerWatch.setEnabled(false);
    scan.Pause = [](int) {};
    // The player starts the scanner with the status at RUN; a scan that
    // ends finding it unset takes that for OFF and ends the program.
    SayRun();
  }

  static void SayRun() { modINIMod::WriteINI("WATCHFLDR", "STATUS", "RUN", modVariables::sBasePath + "refresh.ini"); }

  // One scan that finds the songs anew, in seconds.
  double ScanSeconds() {
    scan.lvwFull.clear();
    SayRun();
    QElapsedTimer timer;
    timer.start();
    scan.CheckFolders();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (scan.lvwFull.size() != kSongs || scan.lvwFull.back().Title.isEmpty()) qFatal("the scan missed songs");
    return seconds;
  }
};

void ScanTags(benchmark::State& state) {
  Scene scene;
  if (!scene.scan.Form_Load()) qFatal("the scanner did not start");
  std::vector<double> times;
  for (auto _ : state) {
    const double seconds = scene.ScanSeconds();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
  }
  std::sort(times.begin(), times.end());
  bench::Report("scan_tags_10k_s", times[times.size() / 2]);
}
BENCHMARK(ScanTags)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
