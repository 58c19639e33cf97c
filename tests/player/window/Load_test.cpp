// The load: its order and events, the companions' start on both paths, the
// one-time conversion, and the end of the start-up after an Abort.
#include <QDir>
#include <QCoreApplication>
#include <QFile>

#include "player/support/PlayerFixture.h"
#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Folders.h"
#include "player/keys/KeyboardHook.h"
#include "player/window/ScreenSaver.h"

namespace player_test {
namespace {

using LoadTest = PlayerTest;

// `expected` appear in `events` in this order (others may come between).
void ExpectInOrder(const QStringList& events, const QStringList& expected) {
  qsizetype at = 0;
  for (const QString& e : expected) {
    const qsizetype found = events.indexOf(e, at);
    ASSERT_GE(found, 0) << "missing or out of order: " << e.toStdString() << "\nin: "
                        << events.join(QStringLiteral(" | ")).toStdString();
    at = found + 1;
  }
}

TEST_F(LoadTest, RunsItsStepsInOrderAndEndsTheStartUp) {
  player::frmPlayer& frm = Load();

  ExpectInOrder(Events(), QStringList{"Player Init", "Mix up list max: 1000", "Shut down PC option: False",
                           "Applicaiton version: 2.0",
                           "Starting component: Watch Folders", "Starting Component: Library Manager",
                           "Load move song organizer variables", "Loading messages", "Auto DJ Fade: 20",
                           "Auto DJ Fade Play: 10", "Auto DJ Log Stats: True", "Loading Interface",
                           "Loading New Songs", "Update New Song List", "Update New Song List", "Loading Library",
                           "Loading Most Played", "Loading DJ Playlist", "Loading Auto DJ Playlist",
                           "Loading Requests", "Loading Watch Folder", "Loading Notes", "Loading Favorites",
                           "Change Playlists to Left", "Init loading completed. Showing Interface."});
  EXPECT_FALSE(frm.bStartup);
  EXPECT_TRUE(frm.isVisible());
  EXPECT_FALSE(frame::frmLoading::Loaded());
  EXPECT_TRUE(modVariables::bEventLogReady);
  EXPECT_TRUE(modWinHook::KeyboardHookInstalled());
  EXPECT_FALSE(player::ScreenSaverEnabled());
  EXPECT_TRUE(frm.bSearchFocusPending);
  EXPECT_EQ(frm.iViewPLIndex, 0);  // the Search page is shown first
  EXPECT_EQ(frm.lvwFavSections().ListItems.Count(), 12);
  EXPECT_EQ(frm.cboGenre->count(), 159);
  EXPECT_EQ(frm.lblLocationProfile->Caption(), "@ Default");
  EXPECT_DOUBLE_EQ(frm.iP1PitchY, 42800);
  EXPECT_DOUBLE_EQ(frm.iCrossfadeX, -29);
  // Events buffered during the load keep their times and stay out of the file.
  EXPECT_EQ(frm.lvwEventLog(2).ListItems(1).SubItems(1), "20:00:00");
  EXPECT_FALSE(QString::fromUtf8(ReadFile(modErrorHandling::EventLogFile())).contains(QStringLiteral("Player Init")));
}

TEST_F(LoadTest, StartsTheCompanionsBeforeTheListsWithRunInTheirEntries) {
  Load();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].program, platform::ProgramFolder() + "trawlex-svc");
  EXPECT_EQ(starts[1].program, platform::ProgramFolder() + "stackwell");
  const QStringList events = Events();
  EXPECT_LT(starts[1].eventsBefore, events.indexOf(QStringLiteral("Loading New Songs")));
  EXPECT_EQ(ReadRefresh(QStringLiteral("WATCHFLDR")), "RUN");
  EXPECT_EQ(ReadRefresh(QStringLiteral("REFRESH")), "RUN");
}

// A companion reads its entry as it starts: "RUN" must be there before it
// is started, not after. The entries start as the last power-down left them.
TEST_F(LoadTest, EachCompanionSeesRunInTheRefreshFileWhenItStarts) {
  for (const char* section : {"WATCHFLDR", "REFRESH"})
    modINIMod::WriteINI(section, "STATUS", "OFF", frame::RefreshStatusFile());
  Load();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].program, platform::ProgramFolder() + "trawlex-svc");
  EXPECT_EQ(starts[0].watchStatus, "RUN");
  EXPECT_EQ(starts[0].refreshStatus, "OFF");  // the library manager is told when its own turn comes
  EXPECT_EQ(starts[1].program, platform::ProgramFolder() + "stackwell");
  EXPECT_EQ(starts[1].watchStatus, "RUN");
  EXPECT_EQ(starts[1].refreshStatus, "RUN");
}

TEST_F(LoadTest, LoadsTheListsIntoTheirViews) {
  WriteFile(Profile("playlists/fullplaylist.vlm"),
            "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n99.0\tTwo\tB\t04:00.0\tRock\t/m/two.mp3\r\n");
  WriteFile(Profile("playlists/mostplayed.vlm"), "120.0\tOne\tA\t03:00.0\tPop\t7\t12/1/2026\t/m/one.mp3\r\n");
  WriteFile(Profile("playlists/requests.vlm"), "99.0\tTwo\tB\t04:00.0\tRock\t/m/two.mp3\r\n");
  WriteFile(Profile("config/options/notes.lst"), "\"Call CHR(34)AnnCHR(34)\",\"Call Ann at 9\"\r\n");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 2);
  EXPECT_EQ(frm.lvwFull().ListItems(2).SubItems(6), "/m/two.mp3");
  EXPECT_EQ(frm.lvwMostPlayed().ListItems(1).SubItems(6), "7");
  // Only the rows a counted play adds in this run are members.
  EXPECT_FALSE(frm.sMostPlayedTotal.contains(u"/M/ONE.mp3"));
  EXPECT_EQ(frm.lvwRequests().ListItems.Count(), 1);
  ASSERT_EQ(frm.lvwNotes().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwNotes().ListItems(1).Text(), "1");
  EXPECT_EQ(frm.lvwNotes().ListItems(1).SubItems(1), "Call \"Ann\"");
  EXPECT_EQ(frm.lvwNotes().ListItems(1).SubItems(2), "Call Ann at 9");
}

TEST_F(LoadTest, ShowsTheNewSongsPageFirstWhenSongsReachedTheirAge) {
  WriteFile(Profile("playlists/newsongs.vlm"),
            "120.0\tOld\tA\t03:00.0\tPop\t10/1/2026\t/m/old.mp3\r\n99.0\tFresh\tB\t04:00.0\tRock\t12/10/2026\t/m/new.mp3\r\n");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.lvwNewSongs(1).ListItems.Count(), 1);
  EXPECT_EQ(frm.iViewPLIndex, 9);
  EXPECT_TRUE(Events().contains(QStringLiteral("Change Playlists to Right")));
}

TEST_F(LoadTest, ScansOnlyWhenScanForNewIsExactlyTrue) {
  SetProfile("PROG SETTINGS", "SCANFORNEW", "true");
  Load();
  EXPECT_FALSE(Events().contains(QStringLiteral("Scanning for new songs")));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "true");
}

TEST_F(LoadTest, AStartUpScanRunsAndIsNotAskedForAgain) {
  SetProfile("PROG SETTINGS", "SCANFORNEW", "True");
  Load();
  EXPECT_TRUE(Events().contains(QStringLiteral("Scanning for new songs")));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "False");
}

// An Abort in the middle of the load used to leave the start-up flag set,
// holding every timer idle for the whole run.
TEST_F(LoadTest, AnAbortStillEndsTheStartUp) {
  modErrorHandling::sErrorProfile = QStringLiteral("LOGANDNOTIFY");
  companionsStart = false;
  dialogs.ExpectMsgBox(QStringLiteral("caused error"), platform::vbAbort);
  player::frmPlayer& frm = Load();
  EXPECT_EQ(starts.size(), 1u);  // the library manager's start was left undone
  EXPECT_FALSE(frm.bStartup);
  EXPECT_TRUE(frm.isVisible());
  EXPECT_FALSE(frame::frmLoading::Loaded());
  EXPECT_TRUE(modVariables::bEventLogReady);
  EXPECT_TRUE(Events().contains(QStringLiteral("Player Init")));
}

TEST_F(LoadTest, AnIgnoredCompanionFailureGoesOnWithTheNextStart) {
  companionsStart = false;
  player::frmPlayer& frm = Load();
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_EQ(frm.iViewPLIndex, 0);
}

class ConversionTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    modVariables::sPlaylistVersion = QStringLiteral("NULL");
    modVariables::bConvertPlaylists = true;
    SetProfile("PROG SETTINGS", "PLAYLISTVERSION", "NULL");
    WriteFile(Profile("playlists/fullplaylist.vlm"),
              "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"/m/one.mp3\"\r\n"
              "\"99.0\",\"Two\",\"B\",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n");
    WriteFile(Profile("playlists/requests.vlm"), "\"99.0\",\"Two\",\"B\",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n");
    WriteFile(Profile("playlists/mostplayed.vlm"),
              "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"7\",\"12/1/2026\",\"/m/one.mp3\"\r\n");
    QDir().mkpath(Profile("playlists/saved"));
    WriteFile(Profile("playlists/saved/party.spl"),
              "\"128.0\",\"Party\",\"C\",\"03:30.0\",\"House\",\"/m/party.mp3\"\r\n");
  }
};

TEST_F(ConversionTest, ConvertsEveryListOnceAndStartsTheCompanionsAfter) {
  player::frmPlayer& frm = Load();
  EXPECT_EQ(ProfileFile("playlists/fullplaylist.vlm"),
            "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n99.0\tTwo\tB\t04:00.0\tRock\t/m/two.mp3\r\n");
  EXPECT_EQ(ProfileFile("playlists/mostplayed.vlm"), "120.0\tOne\tA\t03:00.0\tPop\t7\t12/1/2026\t/m/one.mp3\r\n");
  EXPECT_EQ(ProfileFile("playlists/saved/party.spl"), "128.0\tParty\tC\t03:30.0\tHouse\t/m/party.mp3\r\n");
  EXPECT_TRUE(QFile::exists(Profile("playlists/djplaylist.vlm")));  // a missing list becomes an empty 2.0 file
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "");
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
  EXPECT_EQ(modVariables::sPlaylistVersion, "2.0");
  // Requests holds its own rows again, not the last converted playlist's.
  ASSERT_EQ(frm.lvwRequests().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwRequests().ListItems(1).SubItems(2), "Two");
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 2);

  ASSERT_EQ(starts.size(), 2u);
  const QStringList events = Events();
  EXPECT_GT(starts[0].eventsBefore, events.indexOf(QStringLiteral("Loading Requests after conversions")));
  EXPECT_EQ(events.count(QStringLiteral("Starting component: Watch Folders")), 1);
}

// Records the old form's writers never made but its reader reads whole: a
// list holding them used to stop the start with an error, unconverted.
TEST_F(ConversionTest, AnOldListWithBareAndSpacedRecordsIsConverted) {
  WriteFile(Profile("playlists/djplaylist.vlm"),
            "  \"122\",  \"Lead Spaces\",\"A\",\"02:00.0\",\"Jazz\",\"/m/s.mp3\"\r\n"
            "123,Unquoted Title,Unquoted Artist,02:00.0,Jazz,/music/x.mp3\r\n");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"),
            "122\tLead Spaces\tA\t02:00.0\tJazz\t/m/s.mp3\r\n"
            "123\tUnquoted Title\tUnquoted Artist\t02:00.0\tJazz\t/music/x.mp3\r\n");
  EXPECT_FALSE(frm.LoadFailed(player::KeptList::DJPlaylist));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
  EXPECT_EQ(modVariables::sErrorText, "");
}

TEST_F(ConversionTest, AListThatCannotBeReadWholeIsNotRewrittenNorTheVersionStored) {
  const QByteArray cut = "\"120.0\",\"One\",\"A\"";  // the file ends inside a record
  WriteFile(Profile("playlists/djplaylist.vlm"), cut);
  player::frmPlayer& frm = Load();
  EXPECT_EQ(ReadFile(Profile("playlists/djplaylist.vlm")), cut);
  EXPECT_TRUE(frm.LoadFailed(player::KeptList::DJPlaylist));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "NULL");  // the next start tries again
  EXPECT_EQ(ProfileFile("playlists/fullplaylist.vlm").count('\t'), 10);  // the others converted
}

}  // namespace
}  // namespace player_test
