// The power-down: the companions told to end, the settings stored, the
// engines and timers stopped, and every list written back except one whose
// file could not be read.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <csignal>
#include <sys/stat.h>
#include <cstring>

#include "player/support/PlayerFixture.h"
#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "platform/EndSignals.h"
#include "platform/Events.h"
#include "player/autodj/AutoDJState.h"
#include "player/keys/KeyboardHook.h"
#include "support/FileSizeLimit.h"
#include "player/lifecycle/EndSignal.h"
#include "player/window/ScreenSaver.h"

namespace player_test {
namespace {

using PowerDownTest = PlayerTest;

TEST_F(PowerDownTest, WritesTheKeysAndEveryListAndStopsTheTimers) {
  WriteFile(Profile("playlists/fullplaylist.vlm"), "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n");
  player::frmPlayer& frm = Load();
  frm.lvwDJPlaylist().ListItems.Add("1").setSubItems(6, "/m/dj.mp3");
  controls::ListItem note = frm.lvwNotes().ListItems.Add("1");
  note.setSubItems(1, "Call \"Ann\"");
  note.setSubItems(2, "Call Ann at 9");
  frm.iMeterMode = 3;
  frm.cboSongInfo(7).setListIndex(2);
  frm.cboSongInfo(8).setListIndex(-1);
  // Auto-DJ's timer runs from the load; the beat lights' run once a BPM is
  // tapped, the refresh wait's while the library manager works.
  for (platform::Timer* timer : {&frm.TimerBeatP1, &frm.TimerBeatP2, &frm.TimerShellWait}) timer->setEnabled(true);

  frm.PowerDownVelmora();

  EXPECT_EQ(ReadRefresh("REFRESH"), "OFF");
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "OFF");
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "CUESOUND"), "1");
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "SPECTRUMFALL"), "3");
  EXPECT_EQ(ReadProfile("AUTODJ", "LOGSTATS"), "True");
  EXPECT_EQ(ReadProfile("AUTODJ", "SELECTTYPE-NE"), "0");
  EXPECT_EQ(ReadProfile("AUTODJ", "SELECTTYPE-E"), "0");
  EXPECT_EQ(ReadProfile("AUTODJ", "CROSS-SPEED"), "2");
  EXPECT_EQ(ReadProfile("AUTODJ", "SELECT-FROM"), "-1");
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");

  EXPECT_EQ(ProfileFile("playlists/fullplaylist.vlm"), "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n");
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "\t\t\t\t\t/m/dj.mp3\r\n");
  for (const char* empty : {"mostplayed.vlm", "newsongs.vlm", "autodjlist.vlm", "requests.vlm", "watch.vlm"}) {
    EXPECT_TRUE(QFile::exists(Profile(QStringLiteral("playlists/") + empty))) << empty;
    EXPECT_EQ(ProfileFile(QStringLiteral("playlists/") + empty), "") << empty;
  }
  EXPECT_EQ(ProfileFile("config/options/notes.lst"), "\"Call CHR(34)AnnCHR(34)\",\"Call Ann at 9\"\r\n");

  // The one-second tick too: an Auto-DJ top-up or a watch-folder reload
  // falling due would change a list behind its save.
  const std::pair<const char*, platform::Timer*> stopped[] = {
      {"TimerMessages", &frm.TimerMessages}, {"TimerMP3s", &frm.TimerMP3s},
      {"TimerScrollTitles", &frm.TimerScrollTitles}, {"TimerSpectrum", &frm.TimerSpectrum},
      {"TimerOneSecond", &frm.TimerOneSecond}, {"TimerAutoDJ", &player::autodj::TimerAutoDJ(frm)},
      {"TimerBeatP1", &frm.TimerBeatP1}, {"TimerBeatP2", &frm.TimerBeatP2}, {"TimerShellWait", &frm.TimerShellWait}};
  for (auto [name, timer] : stopped) EXPECT_FALSE(timer->Enabled()) << name;
  EXPECT_TRUE(frm.bPoweredDown);
  EXPECT_FALSE(modWinHook::KeyboardHookInstalled());
  EXPECT_TRUE(player::ScreenSaverEnabled());
  EXPECT_FALSE(frm.isVisible());
}

TEST_F(PowerDownTest, TheNotesWrittenCanBeReadBack) {
  player::frmPlayer& frm = Load();
  for (const char* text : {"Call \"Ann\"", "Buy strings"}) {
    controls::ListItem note = frm.lvwNotes().ListItems.Add(QString::number(frm.lvwNotes().ListItems.Count() + 1));
    note.setSubItems(1, text);
    note.setSubItems(2, QString(text) + ", line one, two");
  }
  frm.PowerDownVelmora();
  frm.lvwNotes().ListItems.Clear();
  Load();
  ASSERT_EQ(frm.lvwNotes().ListItems.Count(), 2);
  EXPECT_EQ(frm.lvwNotes().ListItems(2).Text(), "2");
  EXPECT_EQ(frm.lvwNotes().ListItems(1).SubItems(1), "Call \"Ann\"");
  EXPECT_EQ(frm.lvwNotes().ListItems(1).SubItems(2), "Call \"Ann\", line one, two");
  EXPECT_EQ(frm.lvwNotes().ListItems(2).SubItems(1), "Buy strings");
}

TEST_F(PowerDownTest, AListThatCannotBeSavedIsReportedAndTheOthersAreStillWritten) {
  player::frmPlayer& frm = Load();
  frm.lvwWatchFLDR().ListItems.Add("1").setSubItems(6, "/m/watch.mp3");
  QDir().mkpath(Profile("playlists/requests.vlm"));  // a folder where the file should be
  frm.PowerDownVelmora();
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("SavePlaylist_v2")));
  EXPECT_EQ(ProfileFile("playlists/watch.vlm"), "\t\t\t\t\t/m/watch.mp3\r\n");
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
}

// A list whose file could not be read at start-up used to be written back
// as it stood, over the file that still held its songs.
TEST_F(PowerDownTest, AListWhoseLoadFailedKeepsItsFile) {
  modVariables::sPlaylistVersion = QStringLiteral("NULL");
  modVariables::bConvertPlaylists = true;
  const QByteArray cut = "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"/m/one.mp3\"\r\n\"99.0\",\"Two\"";
  WriteFile(Profile("playlists/fullplaylist.vlm"), cut);
  player::frmPlayer& frm = Load();
  ASSERT_TRUE(frm.LoadFailed(player::KeptList::Library));
  frm.PowerDownVelmora();
  EXPECT_EQ(ReadFile(Profile("playlists/fullplaylist.vlm")), cut);
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("Library")));
  EXPECT_TRUE(QFile::exists(Profile("playlists/djplaylist.vlm")));
}

// A FIFO in a list's place used to count as no file: the list started
// empty and Power Down put an empty regular file in the FIFO's place. It is
// a file that cannot be read now, as one without read permission is: the
// start neither waits for it nor writes over it.
TEST_F(PowerDownTest, AFifoInAListFilesPlaceIsLeftAsItIs) {
  const QString files[] = {"playlists/newsongs.vlm", "playlists/fullplaylist.vlm", "playlists/mostplayed.vlm",
                           "playlists/djplaylist.vlm", "playlists/autodjlist.vlm",  "playlists/requests.vlm",
                           "playlists/watch.vlm",     "config/options/notes.lst"};
  for (const QString& file : files) ASSERT_EQ(::mkfifo(QFile::encodeName(Profile(file)).constData(), 0644), 0);
  player::frmPlayer& frm = Load();
  EXPECT_TRUE(frm.LoadFailed(player::KeptList::Library));
  frm.PowerDownVelmora();
  for (const QString& file : files) {
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(Profile(file)).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << file.toStdString();
  }
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("Not a regular file")));
}

class EndSignalTest : public PlayerTest {
 protected:
  // Lets events run, as the program's event loop does, until the program
  // ends, for five seconds at most; whether it ended, with exit status 0.
  bool PumpUntilTheEnd() {
    QElapsedTimer waited;
    waited.start();
    try {
      while (waited.elapsed() < 5000) QCoreApplication::processEvents();
    } catch (const platform::ProgramEnded& end) {
      return end.exitCode == 0;
    }
    return false;
  }
};

// Logout, kill and the terminal's Ctrl+C and Ctrl+\: the signal reaches the
// real window through the program's signal handling, and the lists are saved
// as the Power Down Yes saves them.
class EachEndSignalTest : public EndSignalTest, public testing::WithParamInterface<int> {};

TEST_P(EachEndSignalTest, SavesEveryListThroughThePowerDown) {
  const int signalNumber = GetParam();
  player::frmPlayer& frm = Load();
  platform::EndSignals endSignals([&] { player::OnEndSignal(frm); });
  frm.lvwDJPlaylist().ListItems.Add("1").setSubItems(6, "/m/dj.mp3");
  ASSERT_EQ(::raise(signalNumber), 0);
  ASSERT_TRUE(PumpUntilTheEnd());
  ASSERT_TRUE(frm.bPoweredDown);
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "\t\t\t\t\t/m/dj.mp3\r\n");
  // An end signal is no answer to the question: the DJ's stored shut-down
  // choice stays as it was.
  EXPECT_EQ(modINIMod::ReadINI("PROG SETTINGS", "SHUTDOWNPC", "<missing>", frame::GlobalSettingsFile()), "<missing>");

  // A second signal (the desktop asks again) runs no second power-down.
  frm.lvwDJPlaylist().ListItems.Add("2").setSubItems(6, "/m/later.mp3");
  ASSERT_EQ(::raise(signalNumber), 0);
  for (int pump = 0; pump < 20; ++pump) QCoreApplication::processEvents();
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "\t\t\t\t\t/m/dj.mp3\r\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, EachEndSignalTest, testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// A logout must not wait on a question nobody is there to answer: the
// errors of a power-down for an end signal go to the error log, whatever
// the error method. A close by the DJ still asks.
TEST_F(EndSignalTest, ThePowerDownForAnEndSignalLogsItsErrorsWithoutAsking) {
  player::frmPlayer& frm = Load();
  modErrorHandling::sErrorProfile = QStringLiteral("LOGANDNOTIFY");
  platform::EndSignals endSignals([&] { player::PowerDownOnEndSignal(frm); });
  frm.lvwWatchFLDR().ListItems.Add("1").setSubItems(6, "/m/watch.mp3");
  QDir().mkpath(Profile("playlists/requests.vlm"));  // a folder where the file should be
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(PumpUntilTheEnd());
  ASSERT_TRUE(frm.bPoweredDown);
  EXPECT_EQ(dialogs.Asked(), QStringList{"EndProgram"});
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("SavePlaylist_v2")));
  EXPECT_EQ(ProfileFile("playlists/watch.vlm"), "\t\t\t\t\t/m/watch.mp3\r\n");

  dialogs.ExpectMsgBox("", platform::vbIgnore);
  modFunctions::ReportError("frmPlayer", "Test", platform::VbError(5, "After the power-down"));
  EXPECT_TRUE(dialogs.AllUsed());
}

// Under a file-size limit a write past it raises SIGXFSZ, which used to end
// the player in the middle of its save: now the write fails, the failure is
// reported, the list's old file stays and the lists after it are saved.
TEST_F(EndSignalTest, AListPastTheFileSizeLimitIsReportedAndTheOthersAreSaved) {
  const QByteArray old = "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n";
  WriteFile(Profile("playlists/fullplaylist.vlm"), old);
  player::frmPlayer& frm = Load();
  platform::EndSignals endSignals([] {});
  for (int i = 0; i < 200; ++i) frm.lvwFull().ListItems.Add(QString::number(i + 1)).setSubItems(6, "/m/a-long-enough-path.mp3");
  frm.lvwWatchFLDR().ListItems.Add("1").setSubItems(6, "/m/watch.mp3");
  {
    const testing_support::FileSizeLimit limit(2048, testing_support::FileSizeLimit::Signal::LeftToTheProgram);
    frm.PowerDownVelmora();
  }
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("SavePlaylist_v2")));
  EXPECT_EQ(ReadFile(Profile("playlists/fullplaylist.vlm")), old);
  EXPECT_EQ(ProfileFile("playlists/watch.vlm"), "\t\t\t\t\t/m/watch.mp3\r\n");
}

TEST_F(EndSignalTest, AnEndSignalDuringTheLoadWaitsForItsEnd) {
  player::frmPlayer& frm = Window();
  frm.bStartup = true;  // the load is running
  player::OnEndSignal(frm);
  EXPECT_FALSE(frm.bPoweredDown);
  EXPECT_FALSE(QFile::exists(Profile("playlists/djplaylist.vlm")));
  Load();
  EXPECT_THROW(player::PowerDownPutOffByTheLoad(frm), platform::ProgramEnded);
  EXPECT_TRUE(frm.bPoweredDown);
  EXPECT_TRUE(QFile::exists(Profile("playlists/djplaylist.vlm")));
}

// The desktop may ask again (SIGHUP after SIGTERM) while the power-down
// pumps events: that second signal must not start a power-down inside the
// running one.
TEST_F(EndSignalTest, ASignalDuringThePowerDownStartsNoSecondOne) {
  player::frmPlayer& frm = Load();
  int depth = 0;
  bool raisedAgain = false, nestedPowerDown = false;
  platform::EndSignals endSignals([&] {
    ++depth;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth};
    if (!raisedAgain) {
      raisedAgain = true;
      ASSERT_EQ(::raise(SIGHUP), 0);  // delivered at the power-down's first pump
    }
    const bool poweredDownBefore = frm.bPoweredDown;
    player::OnEndSignal(frm);
    if (depth > 1 && !poweredDownBefore && frm.bPoweredDown) nestedPowerDown = true;
  });
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(PumpUntilTheEnd());
  ASSERT_TRUE(frm.bPoweredDown);
  EXPECT_TRUE(raisedAgain);
  EXPECT_FALSE(nestedPowerDown);
}

}  // namespace
}  // namespace player_test
