// Loading a song into a deck: from the call of the deck loader to the deck
// paused at its cue with the sound there decoded, ready to play. The song
// is a 5-minute 192 kbit/s MP3 made here with sox and lame; the decks play
// on the engine's manual output, so no sound card takes part. A song's
// first load gives it its ID (a tag write): DeckLoad leaves that load out,
// DeckFirstLoad times only first loads, each of a fresh copy of the song,
// and counts how often the load reads the song's bytes.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <optional>
#include <vector>
#include <benchmark/benchmark.h>

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "platform/sound/DecodedSong.h"
#include "platform/sound/Fsound.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/window/frmPlayer.h"
#include "support/Figures.h"

namespace {

QString FiveMinuteSong(const QString& folder) {
  const QString wav = folder + "/song.wav", mp3 = folder + "/song.mp3";
  if (QProcess::execute("sox", {"-n", "-r", "44100", "-b", "16", "-c", "2", wav, "synth", "300", "sine", "440",
                                "vol", "0.5"}) != 0 ||
      QProcess::execute("lame", {"--quiet", "-b", "192", wav, mp3}) != 0)
    qFatal("sox and lame make the benchmark's song");
  QFile::remove(wav);
  return mp3;
}

// The deck's song decoded 100 ms past its cue.
bool ReadyAtCue(double cueMs) {
  const QByteArray& image = modVariables::bytP1File;
  int error = 0;
  auto song = sound::DecodedSong::Of(image, 0, image.size() - 1, &error);
  return song && (song->Complete() || song->Available() >= static_cast<int64_t>((cueMs + 100) * 44.1));
}

// The bytes this process has read from files so far (the kernel's count).
qint64 BytesRead() {
  QFile io("/proc/self/io");
  if (!io.open(QIODevice::ReadOnly)) qFatal("no /proc/self/io to count the bytes read");
  for (const QByteArray& line : io.readAll().split('\n'))
    if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
  qFatal("/proc/self/io counts no bytes read");
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A profile in a folder of its own, deck 1's engine on the manual output,
// the song and the window.
struct Setting {
  Setting() {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    modVariables::sBasePath = dir.path() + "/Default/";
    modVariables::sProfileName = "Default";
    modVariables::sSongINIPath = modVariables::sBasePath + "config/songs/";
    modErrorHandling::bErrorTrapping = true;
    modErrorHandling::sErrorProfile = "JUSTLOG";
    QDir().mkpath(modVariables::sSongINIPath);
    engine.SetOutput(sound::SoundEngine::Output::Manual);
    engine.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX);
    modVariables::iP1Volume = 255;
    song = FiveMinuteSong(dir.path());
    window.emplace();
  }
  ~Setting() { engine.Close(); }

  // Loads `path` onto deck 1 and waits until it is ready at its cue; the ms taken.
  double Load(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    if (!player::decks::LoadSongByFilename(*window, true, path, false)) qFatal("the song did not load");
    while (!ReadyAtCue(window->DeckP1.CuePresetTime)) QThread::usleep(200);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!engine.GetPaused(modVariables::lngP1Channel)) qFatal("the deck is not waiting paused");
    return ms;
  }

  QTemporaryDir dir;
  sound::SoundEngine& engine = modFMod::Engine();
  QString song;
  std::optional<player::frmPlayer> window;  // made once the profile is set
};

void DeckLoad(benchmark::State& state) {
  Setting setting;
  setting.Load(setting.song);  // gives the song its ID

  std::vector<double> times;
  for (auto _ : state) {
    const double ms = setting.Load(setting.song);
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
  }
  bench::Report("deck_load_ms", Median(times));
}
BENCHMARK(DeckLoad)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void DeckFirstLoad(benchmark::State& state) {
  Setting setting;
  const double size = static_cast<double>(QFileInfo(setting.song).size());
  std::vector<double> times, reads;
  int copies = 0;
  for (auto _ : state) {
    const QString song = setting.dir.path() + QStringLiteral("/first%1.mp3").arg(++copies);
    if (!QFile::copy(setting.song, song)) qFatal("the song could not be copied");
    const qint64 before = BytesRead();
    const double ms = setting.Load(song);
    reads.push_back(static_cast<double>(BytesRead() - before) / size);
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
  }
  bench::Report("deck_first_load_ms", Median(times));
  // How many times over the first load reads the song's bytes.
  bench::Report("deck_first_load_song_reads", Median(reads));
}
BENCHMARK(DeckFirstLoad)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
