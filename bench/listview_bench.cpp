// The Library's list view with 100,000 songs: loading it from a list file
// against the floor of only reading and splitting that file, sorting it by
// Title, and the memory each row holds.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "platform/listview/ListView.h"
#include "platform/listview/ListViewWidget.h"
#include "support/Figures.h"

namespace {

constexpr int kSongs = 100000;

// A list file of kSongs rows in the stored form: BPM, Title, Artist, Time,
// Genre and Filename separated by tabs, lines ending in CR LF.
QString songFile(const QTemporaryDir& dir) {
  static const char* words[] = {"Night", "Fever", "Love", "Drive", "Blue", "Dance", "Heart",
                                "Gold", "Rain", "Fire", "Dream", "Lights", "City", "Echo"};
  static const char* genres[] = {"House", "Techno", "Trance", "Pop", "Rock", "Drum & Bass"};
  std::mt19937 random(7);
  auto word = [&] { return QString(words[random() % 14]); };
  QByteArray text;
  text.reserve(kSongs * 120);
  for (int i = 0; i < kSongs; ++i) {
    const QString title = word() + " " + word() + " " + QString::number(i % 97);
    const QString artist = word() + " " + word();
    const QString line = QString::number(90 + random() % 80) + ".0\t" + title + "\t" + artist + "\t" +
                         QString::number(2 + random() % 5) + ":" +
                         QString::number(10 + random() % 50) + ".3\t" + genres[random() % 6] +
                         "\t/home/dj/Music/" + artist + "/" + title + ".mp3";
    text += line.toUtf8() + "\r\n";
  }
  const QString path = dir.path() + "/full.vlm";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(text);
  return path;
}

// Reads and splits the file into rows of fields: the floor of any loader.
template <class PerRow>
void readRows(const QString& path, PerRow&& perRow) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  const QString text = QString::fromUtf8(file.readAll());
  for (QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
    QStringList fields;
    for (QStringView field : line.split(u'\t')) fields.append(field.toString());
    perRow(fields);
  }
}

void makeColumns(controls::ListView& lvw) {
  const std::pair<const char*, double> columns[] = {{"Num", 1455},  {"BPM", 1517},  {"Title", 7355},
                                                    {"Artist", 7064}, {"Time", 2170}, {"Genre", 2565},
                                                    {"Filename", 0}};
  for (const auto& [text, width] : columns) lvw.ColumnHeaders.Add(text, width);
}

// What a loader does with each row of the file: adds it to the (empty) list,
// the number first, then the six fields.
void load(controls::ListView& lvw, const QString& path) {
  readRows(path, [&](const QStringList& fields) {
    auto item = lvw.ListItems.Add(QString::number(lvw.ListItems.Count() + 1));
    for (int j = 0; j < fields.size(); ++j) item.setSubItems(j + 1, fields[j]);
  });
  lvw.Refresh();  // the view has been told of every row
}

// The median CPU time of `runs` runs of `once`, each after an untimed `before`.
double seconds(int runs, const std::function<void()>& once, const std::function<void()>& before = [] {}) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    before();
    const double start = bench::ThreadCpuSeconds();
    once();
    times.push_back(bench::ThreadCpuSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Library {
  QTemporaryDir dir;
  QString path = songFile(dir);
  QWidget window;
  controls::ListView lvw;
  Library() {
    makeColumns(lvw);
    window.resize(1000, 600);
    lvw.View(&window)->setGeometry(0, 0, 1000, 600);
    window.show();
  }
};

void BM_ListViewLoad100k(benchmark::State& state) {
  Library library;
  for (auto _ : state) {
    state.PauseTiming();
    library.lvw.ListItems.Clear();
    library.lvw.Refresh();
    state.ResumeTiming();
    load(library.lvw, library.path);
  }
  const double floor = seconds(5, [&] {
    int rows = 0;
    readRows(library.path, [&](const QStringList& fields) { rows += !fields.isEmpty(); });
    benchmark::DoNotOptimize(rows);
  });
  const double loaded = seconds(5, [&] { load(library.lvw, library.path); }, [&] {
    library.lvw.ListItems.Clear();
    library.lvw.Refresh();
  });
  bench::Report("listview_add_100k_ratio", loaded / floor);
  state.counters["floor_ms"] = floor * 1000;
  state.counters["load_ms"] = loaded * 1000;
}
BENCHMARK(BM_ListViewLoad100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListViewSortByTitle100k(benchmark::State& state) {
  Library library;
  load(library.lvw, library.path);
  auto sortOnce = [&] {
    library.lvw.setSortKey(2);
    library.lvw.setSortOrder(library.lvw.SortOrder() == controls::lvwAscending
                                 ? controls::lvwDescending
                                 : controls::lvwAscending);
    library.lvw.setSorted(true);
    library.lvw.setSorted(false);
    library.lvw.Refresh();
  };
  for (auto _ : state) sortOnce();
  bench::Report("listview_sort_100k_ms", seconds(5, sortOnce) * 1000);
}
BENCHMARK(BM_ListViewSortByTitle100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListViewBytesPerRow(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = songFile(dir);
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    {
      controls::ListView lvw;
      makeColumns(lvw);
      load(lvw, path);
      const size_t after = mallinfo2().uordblks;
      bench::Report("listview_bytes_per_row", double(after - before) / kSongs);
    }
  }
}
BENCHMARK(BM_ListViewBytesPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
