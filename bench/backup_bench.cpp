// The profile backup against `cp -r` of the same tree, taken in turns in the
// same run: `backup_cp_ratio`, the median backup time divided by the median
// copy time, at most 1.5. The tree is a profile root of 1 GB: a thousand small
// list and INI files and 127 large files.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "player/profiles/frmBackupProfiles.h"
#include "support/Figures.h"

namespace {

// 200 folders of 5 files make the thousand small files; `f % 4` spreads the folders over Profile0
// to Profile3.
constexpr int kSmallFolders = 200;
constexpr int kSmallFiles = 5;
constexpr int kLargeFiles = 127;
// 8 MiB each, so the 127 large files come to 1016 MiB, about the 1 GB of the tree.
constexpr qint64 kLargeSize = 8 << 20;

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// A xorshift generator seeded per file, keeping the low byte of each state; each file gets its own
// seed.
QByteArray Bytes(qint64 size, int seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  quint32 x = 2463534242u + seed;
  for (qint64 i = 0; i < size; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    bytes[i] = char(x);
  }
  return bytes;
}

struct Tree {
  QTemporaryDir dir;
  // Set from `dir`, so `dir` must stay declared first: members are set up in declaration order.
  QString root = dir.path() + "/profiles";

  Tree() {
    for (int f = 0; f < kSmallFolders; ++f) {
      const QString folder = root + QStringLiteral("/Profile%1/config/songs/%2/").arg(f % 4).arg(f);
      QDir().mkpath(folder);
      for (int i = 0; i < kSmallFiles; ++i) Write(folder + QStringLiteral("%1.ini").arg(i), Bytes(4096, f * 10 + i));
    }
    QDir().mkpath(root + "/Profile0/playlists");
    for (int i = 0; i < kLargeFiles; ++i)
      Write(root + QStringLiteral("/Profile0/playlists/large%1.vlm").arg(i), Bytes(kLargeSize, 1000 + i));
  }

  // The clock covers making the backup form, its load and its timer step; the failed-file check
  // comes after the clock is read.
  double Backup(const QString& target) const {
    QDir().mkpath(target);
    QElapsedTimer timer;
    timer.start();
    frmBackupProfiles backup;
    backup.sProfilePath = root + '/';
    backup.sSavePath = target;
    backup.Form_Load();
    backup.TimerGo_Timer();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (!backup.FailedFiles().isEmpty()) qFatal("the backup failed on %lld files", qlonglong(backup.FailedFiles().size()));
    return seconds;
  }

  // Copies ".", so the current folder must be the tree's root, as BackupVersusCp sets it. The
  // target is left absent, so `cp -r` makes it with the root's contents inside rather than a
  // nested folder.
  static double Cp(const QString& target) {
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral("--"), ".", target}) != 0)
      qFatal("cp failed");
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
  }
};

bool SameTrees(const QString& a, const QString& b) {
  // `diff -rq` exits with 0 only when the two trees hold the same files with the same bytes.
  return QProcess::execute(QStringLiteral("diff"), {QStringLiteral("-rq"), a, b}) == 0;
}

void BackupVersusCp(benchmark::State& state) {
  Tree tree;
  std::vector<double> backups, copies;
  int run = 0;
  for (auto _ : state) {
    const QString backupTarget = tree.dir.path() + QStringLiteral("/backup%1").arg(run);
    const QString cpTarget = tree.dir.path() + QStringLiteral("/cp%1").arg(run);
    // Each copy starts with nothing left to write back to the disk, and the
    // two take turns at going first.
    double backup = 0, cp = 0;
    QDir::setCurrent(tree.root);
    for (int turn = 0; turn < 2; ++turn) {
      ::sync();
      // Run 0 backs up first, run 1 copies first, run 2 backs up first again.
      if ((turn + run) % 2 == 0) backup = tree.Backup(backupTarget);
      else cp = Tree::Cp(cpTarget);
    }
    ++run;
    if (!SameTrees(tree.root, backupTarget) || !SameTrees(tree.root, cpTarget)) qFatal("a copy differs");
    QDir(backupTarget).removeRecursively();
    QDir(cpTarget).removeRecursively();
    backups.push_back(backup);
    copies.push_back(cp);
    state.SetIterationTime(backup);
  }
  std::sort(backups.begin(), backups.end());
  std::sort(copies.begin(), copies.end());
  // With three iterations, index 1 of each sorted list is its median.
  bench::Report("backup_cp_ratio", backups[backups.size() / 2] / copies[copies.size() / 2]);
}
BENCHMARK(BackupVersusCp)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
