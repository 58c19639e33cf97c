// The Song Settings and Start Up pages.
#include <QFileInfo>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/settings/ConfigSupport.h"

namespace player_test {
namespace {

using SongsTest = ConfigTest;

// A destination never chosen (missing, the home folder standing for the
// first default, or an older profile's drive root) becomes a folder made
// under home, stored at once, saved or not.
TEST_F(SongsTest, AnUnchosenDestinationBecomesOrganizedMusicUnderHome) {
  // The first case is only a trace label: deleting the SONG SETTINGS section below leaves no key
  // at all, and only the other two cases write a value back.
  StoreSavableSettings();
  for (const char* stored : {"(missing)", "home", "C:\\"}) {
    SCOPED_TRACE(stored);
    // Removing the folder before each case means the isDir check proves that this opening made it
    // again, not an earlier case.
    QDir(Home() + "Organized Music").removeRecursively();
    modINIMod::DeleteINISection("SONG SETTINGS", frame::ProfileSettingsFile());
    if (QString(stored) == "home") SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", Home());
    if (QString(stored) == "C:\\") SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", "C:\\");
    // The window is opened and left without a save, so the stored value checked below must have
    // been written while the page loaded.
    WithConfig([&](frmConfig& cfg) { EXPECT_EQ(cfg.txtSongSettingsAutoPath->Text(), Home() + "Organized Music/"); });
    EXPECT_TRUE(QFileInfo(Home() + "Organized Music").isDir());
    EXPECT_EQ(ReadProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH"), Home() + "Organized Music/");
  }
  // This relative name resolves against the working directory, so the check catches the drive-root
  // text having been made into a folder.
  EXPECT_FALSE(QFileInfo::exists("C:\\")) << "no folder named after a drive";
}

TEST_F(SongsTest, AMissingDestinationFolderIsMadeAtOpeningOneLevelOnly) {
  StoreSavableSettings();
  // Only the last level is missing here, because TempFolder() already exists.
  SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", TempFolder() + "new/");
  // Opening alone, with nothing clicked, is enough to make the folder.
  WithConfig([](frmConfig&) {});
  EXPECT_TRUE(QFileInfo(TempFolder() + "new").isDir());
  // Now two levels are missing. Neither is made, and the failure is recorded in sErrorText under
  // LoadSongSettings.
  SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", TempFolder() + "no/parent/");
  WithConfig([](frmConfig&) {});
  EXPECT_FALSE(QFileInfo::exists(TempFolder() + "no"));
  EXPECT_TRUE(modVariables::sErrorText.contains("LoadSongSettings"));
}

TEST_F(SongsTest, ADestinationIsStoredAsTypedOnlyWhenItExists) {
  StoreSavableSettings();
  const QString sorted = Folder("sorted");
  const struct {
    QString typed;
    bool saved;
  } cases[] = {{sorted, true}, {sorted.chopped(1), true}, {"", false}, {TempFolder() + "nowhere/", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Every case saved the previous time round, so the three keys are reset before each one.
    SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", sorted);
    SetProfile("SONG SETTINGS", "AUTOORGANIZEREMEMBERSETTINGS", "True");
    SetProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV", "30 Plays");
    if (!c.saved) dialogs.ExpectMsgBox("Not a valid Directory!");
    WithConfig([&](frmConfig& cfg) {
      Type(*cfg.txtSongSettingsAutoPath, c.typed);
      // The Yes for the auto-run profile reaches the global file only when the destination is
      // accepted. The playlist choice is saved either way, and the remember setting keeps its True
      // in both outcomes.
      cfg.optAutoRunProfileYes->click();
      Choose(*cfg.cboAutoToGeneral, "50 Plays");
      Click(cfg.cmdSave);
      EXPECT_EQ(cfg.isVisible(), !c.saved);
    });
    EXPECT_TRUE(dialogs.AllUsed());
    EXPECT_EQ(ReadProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH"), c.saved ? c.typed : sorted);
    EXPECT_EQ(ReadGlobal("PROFILE", "AUTORUNDEFAULTPROFILE"), c.saved ? "True" : "<missing>");
    EXPECT_EQ(ReadProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV"), "50 Plays") << "the playlist page saves all the same";
    EXPECT_EQ(ReadProfile("SONG SETTINGS", "AUTOORGANIZEREMEMBERSETTINGS"), "True");
    // Deleting the PROFILE section lets the next refused case expect "<missing>" again.
    modINIMod::DeleteINISection("PROFILE", frame::GlobalSettingsFile());
  }
}

TEST_F(SongsTest, AutoRunSoundKeepsTheStartUpsNoWhileNoIsChosen) {
  StoreSavableSettings();
  // Only an exact "True" loads as Yes, and choosing Yes always writes "True". Choosing No keeps a
  // stored "No" or a missing key as it was, and writes "False" over anything else, such as "True"
  // or "maybe".
  const struct {
    const char* stored;  // nullptr: no key
    bool yesAtLoad;
    const char* afterYes;
    const char* afterNo;
  } cases[] = {{"True", true, "True", "False"},
               {"False", false, "True", "False"},
               {"No", false, "True", "No"},
               {nullptr, false, "True", "<missing>"},
               {"maybe", false, "True", "False"}};
  for (const auto& c : cases) {
    for (bool chooseYes : {true, false}) {
      SCOPED_TRACE(std::string(c.stored ? c.stored : "(missing)") + (chooseYes ? " Yes" : " No"));
      // Each case starts from an empty SOUND section, so the nullptr case really has no
      // AUTORUNSOUND key.
      modINIMod::DeleteINISection("SOUND", frame::GlobalSettingsFile());
      if (c.stored) SetGlobal("SOUND", "AUTORUNSOUND", c.stored);
      WithConfig([&](frmConfig& cfg) {
        EXPECT_EQ(cfg.optAutoRunSoundYes->Value(), c.yesAtLoad);
        EXPECT_EQ(cfg.optAutoRunSoundNo->Value(), !c.yesAtLoad);
        // The option buttons are clicked on the Start Up page, as the DJ reaches them.
        ClickCategory(cfg, "Start Up");
        Click(chooseYes ? *cfg.optAutoRunSoundYes : *cfg.optAutoRunSoundNo);
        Click(cfg.cmdSave);
      });
      EXPECT_EQ(ReadGlobal("SOUND", "AUTORUNSOUND"), chooseYes ? c.afterYes : c.afterNo);
    }
  }
}

TEST_F(SongsTest, OnlyAnExactTrueShowsYes) {
  StoreSavableSettings();
  // Case matters: "true", "TRUE", "Yes" and "" all show No, and the save writes them back as
  // "False".
  for (const char* stored : {"True", "true", "TRUE", "Yes", ""}) {
    SetGlobal("PROFILE", "AUTORUNDEFAULTPROFILE", stored);
    SetProfile("SONG SETTINGS", "AUTOORGANIZEREMEMBERSETTINGS", stored);
    const bool yes = QString(stored) == "True";
    WithConfig([&](frmConfig& cfg) {
      EXPECT_EQ(cfg.optAutoRunProfileYes->Value(), yes) << stored;
      EXPECT_EQ(cfg.optRemSongAutoYes->Value(), yes) << stored;
      EXPECT_FALSE(cfg.Picture1(0).Visible()) << "the Remember row is never shown";
      Click(cfg.cmdSave);
    });
    EXPECT_EQ(ReadGlobal("PROFILE", "AUTORUNDEFAULTPROFILE"), yes ? "True" : "False");
    EXPECT_EQ(ReadProfile("SONG SETTINGS", "AUTOORGANIZEREMEMBERSETTINGS"), yes ? "True" : "False");
  }
}

// Change hands the picked root to the organiser at once; the stored
// destination waits for a save.
TEST_F(SongsTest, ChangePicksTheDestinationForTheOrganiserAtOnce) {
  StoreSavableSettings();
  const QString stored = ReadProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH");
  const QString picked = Folder("picked");
  // This marker shows whether the organiser's path was touched at all.
  modVariables::sOrganizePath = "/before";
  WithConfig([&](frmConfig& cfg) {
    ClickCategory(cfg, "Songs Settings");
    // An empty answer from the folder dialog stands for a cancel. It leaves the typed path,
    // sOrganizePath and LASTBROWSETO untouched.
    dialogs.ExpectFolder("");
    Click(*cfg.cmdSongSettingsAutoDest);
    EXPECT_EQ(cfg.txtSongSettingsAutoPath->Text(), stored);
    EXPECT_EQ(modVariables::sOrganizePath, "/before");
    EXPECT_EQ(ReadProfile("BROWSEPATHS", "LASTBROWSETO"), "");
    dialogs.ExpectFolder(picked);
    Click(*cfg.cmdSongSettingsAutoDest);
    EXPECT_EQ(cfg.txtSongSettingsAutoPath->Text(), picked);
    Click(cfg.cmdClose);
  });
  // The organiser gets the picked folder without its closing "/", while LASTBROWSETO keeps it
  // whole. Close stores no destination.
  EXPECT_EQ(modVariables::sOrganizePath, picked.chopped(1));
  EXPECT_EQ(ReadProfile("BROWSEPATHS", "LASTBROWSETO"), picked);
  EXPECT_EQ(ReadProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH"), stored);
}

}  // namespace
}  // namespace player_test
