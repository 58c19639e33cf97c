// The scanner's start, its two timers and its end: what it does on each
// word of the handshake, and that it never outlives its player or runs twice
// for one profile.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "scanner/ScannerTest.h"
#include "scanner/WatchStatus.h"

namespace scanner_test {
namespace {

using platform::ProgramEnded;

TEST_F(ScannerTest, ItsTimersRunEveryHalfSecondAndEvery45Seconds) {
  scanner::frmMain& scan = Scanner(false);
  EXPECT_EQ(scan.TimerCheckQuit.Interval(), 500);
  EXPECT_EQ(scan.TimerWatch.Interval(), 45000);
}

TEST_F(ScannerTest, ItStartsOnlyOnAProfileOfOnePlainName) {
  const QString root = TempFolder() + "profiles/";
  struct Case {
    const char* root;
    const char* name;
    bool starts;
  };
  const Case cases[] = {
      {"<root>", "Club", true},     {"<root>", "Club/", true},  {"N/A", "Club", false},
      {"<root>", "N/A", false},     {"<root>", "..", false},    {"<root>", "../Club", false},
      {"<root>", "a/b", false},     {"<root>", "", false},      {"profiles/", "Club", false},
      {"<root>", "Nowhere", false},
  };
  player.Release();
  for (const Case& c : cases) {
    const QString rootText = QString(c.root).replace("<root>", root);
    modINIMod::WriteINI("PROFILE", "LOCATIONPROFILEROOT", rootText, frame::GlobalSettingsFile());
    modINIMod::WriteINI("PROFILE", "LOCATIONPROFILE", c.name, frame::GlobalSettingsFile());
    EXPECT_EQ(Scanner(false).Form_Load(), c.starts) << c.root << " " << c.name;
    frm.reset();
  }
  EXPECT_FALSE(QDir(TempFolder() + "Club").exists()) << "nothing is made outside the profile root";
}

TEST_F(ScannerTest, ASecondScannerOfTheSameProfileEndsAtOnce) {
  WatchFolders({{music, "Yes"}});
  Song("1.mp3");
  SetStatus("RUN");
  Scanner();
  SetStatus("RUN");
  QFile::remove(WatchFile());
  scanner::frmMain second;
  second.TimerCheckQuit.setEnabled(false);
  second.TimerWatch.setEnabled(false);
  EXPECT_FALSE(second.Form_Load());
  EXPECT_EQ(Status(), "RUN");
  EXPECT_FALSE(QFile::exists(WatchFile())) << "the second one wrote nothing";

  frm.reset();  // the first one ends
  EXPECT_TRUE(second.Form_Load());
}

// The quit check every half second, the scan clock every 45 seconds.
TEST_F(ScannerTest, ItEndsOnOffOrWhenThePlayerIsGone) {
  WatchFolders({{music, "Yes"}});
  scanner::frmMain& scan = Scanner();
  struct Case {
    const char* status;
    bool playerRuns;
    bool quitCheckEnds;
    bool clockEnds;
  };
  const Case cases[] = {
      {"RUN", true, false, false},  {"PAUSE", true, false, false}, {"NEW", true, false, false},
      {"", true, false, false},     {"OFF", true, true, true},     {"off", true, false, false},
      {"RUN", false, true, false},
  };
  for (const Case& c : cases) {
    SetStatus(c.status);
    if (c.playerRuns) ASSERT_TRUE(player.Take(frame::ProgramLockFile(profile, "velmora-qx")));
    else player.Release();
    bool ended = false;
    try {
      scan.TimerCheckQuit_Timer();
    } catch (const ProgramEnded& end) {
      ended = true;
      EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_EQ(ended, c.quitCheckEnds) << c.status << " " << c.playerRuns;
    ended = false;
    try {
      scan.TimerWatch_Timer();
    } catch (const ProgramEnded&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.clockEnds) << c.status << " " << c.playerRuns;
  }
}

TEST_F(ScannerTest, OffEndsARunningScanAtItsNextLookAtTheStatus) {
  Song("w/1.mp3");
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("OFF");
  scanner::frmMain& scan = Scanner(false);
  EXPECT_THROW(scan.Form_Load(), ProgramEnded);
  EXPECT_FALSE(QFile::exists(WatchFile()));
  EXPECT_EQ(Status(), "OFF");
}

TEST_F(ScannerTest, AMissingStatusEndsTheScannerRightAfterItWroteTheList) {
  Song("w/1.mp3");
  WatchFolders({{music + "w", "Yes"}});
  scanner::frmMain& scan = Scanner(false);
  EXPECT_THROW(scan.Form_Load(), ProgramEnded);
  EXPECT_EQ(WatchPaths(), QStringList{"w/1.mp3"});
  EXPECT_EQ(Status(), "<missing>");
}

// The player's side of the race: it writes "PAUSE" while the scanner meets
// its limit again and again; the player must find its "PAUSE" still there
// every time. This test program is started twice, once in each role; both
// run until the same moment, so that they overlap for seconds.
bool RaceGoesOn() {
  return QDateTime::currentMSecsSinceEpoch() < qEnvironmentVariable("VELMORA_RACE_UNTIL").toLongLong();
}

TEST_F(ScannerTest, PlayerRoleProcess) {
  const QString file = qEnvironmentVariable("VELMORA_RACE_FILE");
  if (file.isEmpty()) GTEST_SKIP() << "run by APauseIsNeverLostToTheScannerInAnotherProgram";
  int lost = 0, rounds = 0;
  for (; RaceGoesOn(); ++rounds) {
    modINIMod::WriteINI("WATCHFLDR", "STATUS", "PAUSE", file);
    lost += modINIMod::ReadINI("WATCHFLDR", "STATUS", "", file) != "PAUSE";
    modINIMod::WriteINI("WATCHFLDR", "STATUS", "RUN", file);
  }
  EXPECT_EQ(lost, 0) << "of " << rounds;
}

TEST_F(ScannerTest, ScannerRoleProcess) {
  const QString file = qEnvironmentVariable("VELMORA_RACE_FILE");
  if (file.isEmpty()) GTEST_SKIP() << "run by APauseIsNeverLostToTheScannerInAnotherProgram";
  modVariables::sBasePath = QFileInfo(file).absolutePath() + "/";
  while (RaceGoesOn())
    scanner::ChangeWatchStatus("RUN", [](const QString& status) -> std::optional<QString> {
      if (status != "RUN") return std::nullopt;
      return QString("THISIS2MANY");
    });
}

TEST_F(ScannerTest, APauseIsNeverLostToTheScannerInAnotherProgram) {
  const QString file = profile + "refresh.ini";
  const QString program = QFile::symLinkTarget("/proc/self/exe");
  // Time enough for both programs to start, then four seconds side by side.
  const qint64 until = QDateTime::currentMSecsSinceEpoch() + 10000;
  std::vector<std::unique_ptr<QProcess>> roles;
  for (const char* role : {"PlayerRoleProcess", "ScannerRoleProcess"}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMORA_RACE_FILE", file);
    env.insert("VELMORA_RACE_UNTIL", QString::number(until));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, {QString("--gtest_filter=ScannerTest.") + role});
    roles.push_back(std::move(process));
  }
  for (auto& process : roles) {
    ASSERT_TRUE(process->waitForFinished(120000));
    EXPECT_EQ(process->exitCode(), 0) << process->readAll().toStdString();
  }
}

// The program itself, as the player starts it: a song of its list becomes a
// FIFO between the walk and the tag pass (as `rm zzz.mp3; mkfifo zzz.mp3`
// while it scans). The scan must go on past it, and the scanner end on the
// "OFF" of the power-down: a scanner waiting for a writer would outlive its
// player and keep its lock from the next one.
TEST_F(ScannerTest, AFifoInPlaceOfASongNeverHoldsTheScannerPastOff) {
  const QString fifo = Song("w/a/zzz.mp3", "v11.mp3");
  // The songs after it in the walk give the walk's pauses, five seconds and
  // more, between the moment its folder is listed and the tag pass.
  for (int i = 0; i < 100; ++i) Song(QString("w/%1.mp3").arg(i, 3, 10, QChar('0')));
  WatchFolders({{music + "w", "Yes"}});
  Settings("LIMITCOUNT", "False");
  SetStatus("RUN");

  // The moment its folder has been listed: the folder is closed again.
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(music + "w/a").constData(), IN_CLOSE_NOWRITE), 0);
  QProcess scanner;
  scanner.setProcessChannelMode(QProcess::ForwardedChannels);
  scanner.start(VELMORA_BUILD_DIR "/trawlex-svc", {});
  ASSERT_TRUE(scanner.waitForStarted(10000));
  pollfd listed{watch, POLLIN, 0};
  const bool seen = poll(&listed, 1, 60000) == 1;
  ::close(watch);
  if (!seen) scanner.kill();
  ASSERT_TRUE(seen) << "the scanner never listed the folder";
  ASSERT_TRUE(QFile::remove(fifo));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

  // The list of a scan that went on; then the power-down's word.
  QDeadlineTimer scan(60000);
  while (Status() != "NEW" && !scan.hasExpired() && scanner.state() == QProcess::Running) QThread::msleep(50);
  SetStatus("OFF");
  const bool ended = scanner.waitForFinished(10000);
  if (!ended) scanner.kill();
  ASSERT_TRUE(ended) << "the scanner waited on the FIFO and outlived OFF";
  EXPECT_EQ(scanner.exitCode(), 0);
  EXPECT_FALSE(frame::ProgramLock::IsHeld(frame::ProgramLockFile(profile, "trawlex-svc")));
  // The song was listed while it was one; the FIFO gave it no tags.
  const std::vector<lists::StoredRow> rows = WatchRows();
  ASSERT_EQ(rows.size(), 101u);
  EXPECT_EQ(rows[0].Filename, fifo);
  EXPECT_EQ(rows[0].Title, "zzz");
}

}  // namespace
}  // namespace scanner_test
