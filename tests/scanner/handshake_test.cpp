// The scanner's start, its two timers and its end: what it does on each
// word of the handshake, and that it never outlives its player or runs twice
// for one profile.
#include <QDateTime>
#include <QProcess>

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

}  // namespace
}  // namespace scanner_test
