// The player settings read at load, with the values of the settings dialog
// and hand-edited ones.
#include <QFile>

#include "player/support/PlayerFixture.h"
#include "frame/modVariables.h"
#include "frame/Messages.h"
#include "lists/ListVariables.h"
#include "player/autodj/AutoDJOptions.h"
#include "platform/ProgramState.h"
#include "player/lifecycle/Load.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

using SettingsTest = PlayerTest;

// One row of the load-settings table: the key is written to the profile settings unless `value` is
// null, and `read` fetches the value under test as an int so that a long, a bool and a meter mode
// compare alike against `expected`.
struct Case {
  const char* section;
  const char* key;
  const char* value;  // nullptr: the key is missing
  std::function<int(player::frmPlayer&)> read;
  int expected;
};

// Each row gets a fresh window and only the two readers under test, not the whole load, so a row
// shows how one stored text is parsed.
TEST_F(SettingsTest, ReadsEachValueAsTheTableSays) {
  auto lock = [](player::frmPlayer&) { return modVariables::lngLockPlayers; };
  auto unlock = [](player::frmPlayer&) { return modVariables::lngUnlockPlayers; };
  auto help = [](player::frmPlayer&) { return int(modVariables::bRandomHelp); };
  auto meter = [](player::frmPlayer& f) { return f.iMeterMode; };
  // In the table, "5" alone reads as 0 while "5 Seconds" reads as 5. A missing RANDOM HELP counts
  // as on, but an empty value or "1" counts as off. A SPECTRUMFALL of "4", "x" or "2.4" falls back
  // to 2.
  const Case cases[] = {
      {"PLAYER OPTIONS", "LOCK PLAYERS", "Never", lock, 0},
      {"PLAYER OPTIONS", "LOCK PLAYERS", "30 Seconds", lock, 30},
      {"PLAYER OPTIONS", "LOCK PLAYERS", "5", lock, 0},
      {"PLAYER OPTIONS", "LOCK PLAYERS", "5 Seconds", lock, 5},
      {"PLAYER OPTIONS", "LOCK PLAYERS", "Always", lock, 0},
      {"PLAYER OPTIONS", "UNLOCK PLAYERS", "90% Complete", unlock, 90},
      {"PLAYER OPTIONS", "RANDOM HELP", "yes", help, 1},
      {"PLAYER OPTIONS", "RANDOM HELP", nullptr, help, 1},
      {"PLAYER OPTIONS", "RANDOM HELP", "No", help, 0},
      {"PLAYER OPTIONS", "RANDOM HELP", "", help, 0},
      {"PLAYER OPTIONS", "RANDOM HELP", "1", help, 0},
      {"PLAYER OPTIONS", "SPECTRUMFALL", "3", meter, 3},
      {"PLAYER OPTIONS", "SPECTRUMFALL", "4", meter, 2},
      {"PLAYER OPTIONS", "SPECTRUMFALL", "x", meter, 2},
      {"PLAYER OPTIONS", "SPECTRUMFALL", "2.4", meter, 2},
      // A fall speed at or below 0 is kept as read (written back so); the
      // meters fall by 2 meanwhile.
      {"PLAYER OPTIONS", "SPECTRUMFALL", "0", meter, 0},
      {"PLAYER OPTIONS", "SPECTRUMFALL", "-3", meter, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.key, c.value ? c.value : "(missing)").toStdString());
    // The settings file is deleted before every row so that a key left from an earlier row cannot
    // stand in for a missing one.
    QFile::remove(frame::ProfileSettingsFile());
    if (c.value) SetProfile(c.section, c.key, c.value);
    player::frmPlayer frm;
    // The readers take the trap named for Form_Load, as they would during a full load.
    frame::Trap t{"frmPlayer", "Form_Load"};
    player::load::ReadPlayerOptions(frm, t);
    player::load::ReadSpectrumFall(frm, t);
    EXPECT_EQ(c.read(frm), c.expected);
  }
}

// The stored "1500.6" rounds to a limit of 1501, yet the file keeps the text as written. A
// SHUTDOWNPC of "true" ticks the box and logs the choice.
TEST_F(SettingsTest, GlobalSettingsGiveTheMixUpLimitAndTheShutDownBox) {
  modINIMod::WriteINI("PLAYLIST SETTINGS", "MIX-UP-MAX", "1500.6", frame::GlobalSettingsFile());
  modINIMod::WriteINI("PROG SETTINGS", "SHUTDOWNPC", "true", frame::GlobalSettingsFile());
  player::frmPlayer& frm = Load();
  EXPECT_EQ(modVariables::lngMixUpMax, 1501);
  EXPECT_EQ(frm.chkShutdownPC->Value(), controls::vbChecked);
  EXPECT_TRUE(Events().contains(QStringLiteral("Shut down PC option: true")));
  EXPECT_EQ(modINIMod::ReadINI("PLAYLIST SETTINGS", "MIX-UP-MAX", "", frame::GlobalSettingsFile()), "1500.6");
}

// A limit that cannot be parsed as a number gives 1000.
TEST_F(SettingsTest, AMixUpLimitThatIsNoNumberIsAThousand) {
  modINIMod::WriteINI("PLAYLIST SETTINGS", "MIX-UP-MAX", "abc", frame::GlobalSettingsFile());
  Load();
  EXPECT_EQ(modVariables::lngMixUpMax, 1000);
}

// One fade row: the stored FADETIME and FADEPLAY (null for missing), the values expected in the
// globals, the text of the fade-time box, and the texts expected back in the profile.
struct FadeCase {
  const char* fadeTime;  // nullptr: missing
  const char* fadePlay;
  int time, play;
  const char* timeBox;
  const char* storedTime;
  const char* storedPlay;
};

// Missing values, a play of 30 that is not shorter than a time of 30, and a time of "abc" all give
// 20/10, written back. With a time of "15.4" the global holds 15, while the box and the file keep
// "15.4".
TEST_F(SettingsTest, FadePlayIsAlwaysShorterThanTheFadeTime) {
  const FadeCase cases[] = {
      {nullptr, nullptr, 20, 10, "20", "20", "10"},
      {"30", "30", 20, 10, "20", "20", "10"},
      {"15.4", "10", 15, 10, "15.4", "15.4", "10"},
      {"abc", "25", 20, 10, "20", "20", "10"},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(std::string(c.fadeTime ? c.fadeTime : "(missing)") + " / " + (c.fadePlay ? c.fadePlay : "(missing)"));
    QFile::remove(frame::ProfileSettingsFile());
    if (c.fadeTime) SetProfile("AUTODJ", "FADETIME", c.fadeTime);
    if (c.fadePlay) SetProfile("AUTODJ", "FADEPLAY", c.fadePlay);
    player::frmPlayer frm;
    frame::Trap t{"frmPlayer", "Form_Load"};
    player::load::ReadAutoDJSettings(frm, t);
    EXPECT_EQ(modVariables::iFadeTime, c.time);
    EXPECT_EQ(modVariables::iFadePlay, c.play);
    EXPECT_EQ(frm.txtSongInfo(1).Text(), c.timeBox);
    EXPECT_EQ(ReadProfile("AUTODJ", "FADETIME"), c.storedTime);
    EXPECT_EQ(ReadProfile("AUTODJ", "FADEPLAY"), c.storedPlay);
  }
}

// The lower-case "lvwfull" ends as the Auto-DJ list and is written back as "lvwAutoDJList". A
// LOGSTATS of "0" is written back as "False" and unticks the box.
TEST_F(SettingsTest, TheSourceListAndTheStatisticsBoxAreWrittenBackInTheirOwnForm) {
  SetProfile("AUTODJ", "DJLIST", "lvwfull");
  SetProfile("AUTODJ", "LOGSTATS", "0");
  player::frmPlayer frm;
  frame::Trap t{"frmPlayer", "Form_Load"};
  player::load::ReadAutoDJSettings(frm, t);
  EXPECT_EQ(modVariables::lvwAutoDJSource, &frm.lvwAutoDJList());
  EXPECT_EQ(ReadProfile("AUTODJ", "DJLIST"), "lvwAutoDJList");
  EXPECT_EQ(ReadProfile("AUTODJ", "LOGSTATS"), "False");
  EXPECT_FALSE(modVariables::bAutoDJLogStats);
  EXPECT_EQ(frm.chkAutoLogStats->Value(), controls::vbUnchecked);
}

// With no stored choices, LOGSTATS is written as "TRUE" in upper case, unlike the "False" above,
// and the box is ticked.
TEST_F(SettingsTest, ANewProfileSwitchesPlayStatisticsOnWithItsMessage) {
  player::frmPlayer& frm = Load();
  EXPECT_EQ(ReadProfile("AUTODJ", "LOGSTATS"), "TRUE");
  EXPECT_EQ(ReadProfile("AUTODJ", "DJLIST"), "lvwAutoDJList");
  EXPECT_TRUE(modVariables::bAutoDJLogStats);
  EXPECT_EQ(frm.chkAutoLogStats->Value(), controls::vbChecked);
}

// A CUESOUND of 2 shows "Player 2" in both combo 1 and combo 3. A fractional SELECT-FROM of "1.6"
// still selects "New Songs".
TEST_F(SettingsTest, TheOptionCombosTakeTheirStoredChoices) {
  SetProfile("PROG SETTINGS", "CUESOUND", "2");
  SetProfile("AUTODJ", "CROSS-SPEED", "1");
  SetProfile("AUTODJ", "SELECT-FROM", "1.6");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.cboSongInfo(1).Text(), "Player 2");
  EXPECT_EQ(frm.cboSongInfo(3).Text(), "Player 2");
  EXPECT_EQ(frm.cboSongInfo(7).Text(), "Med");
  EXPECT_EQ(modVariables::iCrossSpeed, 1);
  EXPECT_EQ(frm.cboSongInfo(8).Text(), "New Songs");
}

// "From the top" stored for the library falls back to "Randomly" and logs the refusal.
TEST_F(SettingsTest, FromTheTopIsRefusedForAListThatCannotBeChanged) {
  SetProfile("AUTODJ", "SELECTTYPE-NE", "1");
  SetProfile("AUTODJ", "DJLIST", "lvwFull");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.cboSongInfo(6).Text(), "Randomly");
  EXPECT_TRUE(Events().contains(QStringLiteral("Cannot perform 'from the top' because of list")));
}

// The same stored choice with the DJ playlist as the source is kept.
TEST_F(SettingsTest, FromTheTopIsKeptForTheDJPlaylist) {
  SetProfile("AUTODJ", "SELECTTYPE-NE", "1");
  SetProfile("AUTODJ", "DJLIST", "lvwDJPlaylist");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.cboSongInfo(6).Text(), "From the top");
}

// A non-numeric CROSS-SPEED leaves both the combo and the global at -1 and reports under
// Form_Load, yet the load still finishes, since bStartup ends false.
TEST_F(SettingsTest, AStoredChoiceThatIsNoNumberIsReportedAndLeavesNoSelection) {
  SetProfile("AUTODJ", "CROSS-SPEED", "fast");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.cboSongInfo(7).ListIndex(), -1);
  EXPECT_EQ(modVariables::iCrossSpeed, -1);
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("Form_Load")));
  EXPECT_FALSE(frm.bStartup);
}

}  // namespace
}  // namespace player_test
