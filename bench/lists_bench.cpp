// The list files of a 100,000-song Library: LoadPlaylist into a list view
// against the floor of reading and splitting the same file, and
// SavePlaylist_v2 of those rows against the least a durable save of the
// same bytes costs: one write to a temporary file, fdatasync, rename. A
// floor without the sync measured the disk's mood, not the save.
//
// The load is work on this thread alone, so its figure is a ratio of CPU
// times. A save's time is mostly the wait for the disk, which uses no CPU:
// its figure is a ratio of times on the wall, the save and the floor taken
// in turns so that both meet the same disk.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "frame/ErrorReporter.h"
#include "frame/TextDecoding.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/Playlists.h"
#include "support/Figures.h"

namespace {

constexpr int kSongs = 100000;
constexpr int kRuns = 5;
constexpr int kSaveRuns = 15;

// The main window as the list files see it: its lists, and no panels.
class BenchWindow final : public lists::PlayerLists {
 public:
  controls::ListView& lvwFull() override { return full; }
  controls::ListView& lvwDJPlaylist() override { return other; }
  controls::ListView& lvwAutoDJList() override { return other; }
  controls::ListView& lvwRequests() override { return other; }
  controls::ListView& lvwWatchFLDR() override { return watch; }
  controls::ListView& lvwWatchFLDRTemp() override { return other; }
  controls::ListView& lvwSearch(int) override { return other; }
  controls::ListView& lvwIPod() override { return other; }
  controls::ListView& lvwMostPlayed() override { return other; }
  controls::ListView& lvwNewSongs(int) override { return other; }
  controls::ListView& lvwFavSecSongs(int) override { return other; }
  controls::ListView& lvwFavSections() override { return other; }
  controls::ListView& lvwNotes() override { return other; }
  controls::ListView& lvwSavedPlaylists() override { return other; }
  controls::ControlArray<controls::PictureBox>& picPLMenu() override { return menu; }
  controls::ControlArray<controls::Label>& lblPlaylistInfo() override { return labels; }
  controls::ControlArray<controls::TextBox>& txtMP3Info() override { return boxes; }
  controls::ControlArray<controls::CheckBox>& chkLogOptions() override { return options; }
  controls::CheckBox& chkOverwrite() override { return overwrite; }
  controls::TextBox& txtNote() override { return note; }
  controls::PictureBox& picMainMessage() override { return picture; }
  controls::PictureBox& picMessHolder() override { return picture; }
  void CloseAllPLWindows() override {}
  void UpdatePlaylistNewRemoved(const QString&) override {}
  void SaveFavoriteSection_v2(controls::ListView&, const QString&) override {}
  void TurnOffPlayerMessages() override {}
  QString GetSelectedFilename() override { return {}; }
  void picPLMenu_Click(int) override {}
  void SetLoadStatus(const QString&) override {}
  controls::ListView* GetVisibleList() override { return nullptr; }
  void SetQuestion(const QString&, const QStringList&) override {}

  controls::ListView full, watch, other;
  controls::ControlArray<controls::PictureBox> menu;
  controls::ControlArray<controls::Label> labels;
  controls::ControlArray<controls::TextBox> boxes;
  controls::ControlArray<controls::CheckBox> options;
  controls::CheckBox overwrite;
  controls::TextBox note;
  controls::PictureBox picture;
};

// A format 2.0 file of kSongs rows, a few hundred of them new or played.
QByteArray LibraryFile(BenchWindow& window) {
  static const char* words[] = {"Night", "Fever", "Love", "Drive", "Blue", "Dance", "Heart", "Gold", "Rain"};
  QString text;
  for (int i = 0; i < kSongs; ++i) {
    const QString artist = QString(words[i % 9]) + " " + words[(i / 9) % 9];
    const QString path = "/home/dj/Music/" + artist + "/Song " + QString::number(i) + ".mp3";
    text += QString::number(90 + i % 80) + ".0\tSong " + QString::number(i) + "\t" + artist + "\t0" +
            QString::number(2 + i % 5) + ":1" + QString::number(i % 10) + ".3\tHouse\t" + path + "\r\n";
    if (i % 500 == 0) window.sNewSongsTotal.add(path);
    if (i % 700 == 0) window.sSongsPlayedTotal.add(path);
  }
  return text.toUtf8();
}

struct Run {
  BenchWindow window;
  lists::Playlists playlists{window};
  QString folder;
  QByteArray bytes;
  lists::ReadRows floorRows;
};

// The median thread CPU time of `runs` calls: the machine is shared, and
// everything measured here runs on this thread.
double MedianCpuSeconds(int runs, void (*once)(void*), void* context) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double start = bench::ThreadCpuSeconds();
    once(context);
    times.push_back(bench::ThreadCpuSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Reads the file and splits every line into its six fields, as the load
// must. The rows are kept until the next call, as the list keeps its rows:
// a floor that freed them all would hand its memory back to the system and
// pay for fresh pages on every call, which the load does not, and came out
// three times dearer than the load itself.
void Floor(void* context) {
  auto& run = *static_cast<Run*>(context);
  run.floorRows =
      lists::ReadPlaylistV2(frame::DecodeText(lists::ReadWholeFile(run.folder + "playlists/fullplaylist.vlm")));
  benchmark::DoNotOptimize(run.floorRows);
  if (run.floorRows.rows.size() != kSongs || run.floorRows.rows.back().Filename.isEmpty())
    qFatal("the floor did not split the file");
}

// The list has no view, so the figure is the fill of the rows themselves,
// with nothing left for a view to catch up on later.
void Load(void* context) {
  auto& run = *static_cast<Run*>(context);
  if (run.playlists.LoadPlaylist("fullplaylist.vlm", run.window.full) != lists::LoadResult::Loaded ||
      run.window.full.ListItems.Count() != kSongs || run.window.full.HasView())
    qFatal("the list did not load whole");
}

void DurableWrite(void* context) {
  auto& run = *static_cast<Run*>(context);
  const QByteArray copy = QFile::encodeName(run.folder + "plain.vlm.tmp");
  const QByteArray target = QFile::encodeName(run.folder + "plain.vlm");
  const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, run.bytes.constData(), run.bytes.size()) != run.bytes.size() || ::fdatasync(fd) != 0 ||
      ::close(fd) != 0 || ::rename(copy.constData(), target.constData()) != 0)
    qFatal("cannot write");
}

void Save(void* context) {
  auto& run = *static_cast<Run*>(context);
  if (!run.playlists.SavePlaylist_v2("saved.vlm", run.window.full)) qFatal("save failed");
}

// The median wall times of `runs` saves and as many floors, one of each in
// turn.
std::pair<double, double> MedianSaveAndFloor(int runs, Run& run) {
  std::vector<double> saves, floors;
  const auto time = [&](void (*once)(void*)) {
    const auto start = std::chrono::steady_clock::now();
    once(&run);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (int i = 0; i < runs; ++i) {
    saves.push_back(time(Save));
    floors.push_back(time(DurableWrite));
  }
  std::sort(saves.begin(), saves.end());
  std::sort(floors.begin(), floors.end());
  return {saves[saves.size() / 2], floors[floors.size() / 2]};
}

void ListFiles(benchmark::State& state) {
  QTemporaryDir dir;
  Run run;
  run.folder = dir.path() + "/";
  QDir().mkpath(run.folder + "playlists");
  modVariables::sBasePath = run.folder;
  modVariables::sPlaylistVersion = "2.0";
  modErrorHandling::bErrorTrapping = true;
  run.bytes = LibraryFile(run.window);
  QFile file(run.folder + "playlists/fullplaylist.vlm");
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the list file");
  file.write(run.bytes);
  file.close();

  for (auto _ : state) {
    const double floor = MedianCpuSeconds(kRuns, Floor, &run);
    const double load = MedianCpuSeconds(kRuns, Load, &run);
    const auto [save, write] = MedianSaveAndFloor(kSaveRuns, run);
    if (lists::ReadWholeFile(run.folder + "playlists/saved.vlm") != run.bytes) qFatal("the save changed the bytes");
    state.SetIterationTime(load);
    bench::Report("list_load_100k_ratio", load / floor);
    bench::Report("list_save_100k_ratio", save / write);
  }
}
BENCHMARK(ListFiles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
