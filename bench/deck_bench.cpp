// Loading a song into a deck: from the call of the deck loader to the deck
// paused at its cue with the sound there decoded, ready to play. The song
// is a 5-minute 192 kbit/s MP3 made here with sox and lame; the decks play
// on the engine's manual output, so no sound card takes part. The first
// load gives the song its ID (a tag write) and is not counted.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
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

void DeckLoad(benchmark::State& state) {
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
  modVariables::sBasePath = dir.path() + "/Default/";
  modVariables::sProfileName = "Default";
  modVariables::sSongINIPath = modVariables::sBasePath + "config/songs/";
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = "JUSTLOG";
  QDir().mkpath(modVariables::sSongINIPath);
  sound::SoundEngine& engine = modFMod::Engine();
  engine.SetOutput(sound::SoundEngine::Output::Manual);
  engine.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX);
  modVariables::iP1Volume = 255;
  const QString song = FiveMinuteSong(dir.path());
  player::frmPlayer window;
  if (!player::decks::LoadSongByFilename(window, true, song, false)) qFatal("the song did not load");

  std::vector<double> times;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    if (!player::decks::LoadSongByFilename(window, true, song, false)) qFatal("the song did not load");
    while (!ReadyAtCue(window.DeckP1.CuePresetTime)) QThread::usleep(200);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!engine.GetPaused(modVariables::lngP1Channel)) qFatal("the deck is not waiting paused");
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  bench::Report("deck_load_ms", times[times.size() / 2]);
  engine.Close();
}
BENCHMARK(DeckLoad)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
