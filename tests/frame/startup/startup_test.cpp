/*
 * Runs frmStartup's start-up sequence against FakeServices, which records each request to the
 * windows above the frame. The tests then check the modVariables globals, the folders made under
 * the profile, the event log and the order of those requests. Each test starts with a program
 * folder that holds both companions and a URL opener that only records. TearDown unloads the
 * loading window and clears the opener. dialogs is given the message boxes to expect and the
 * answer for each, and a refusal surfaces as ProgramEnded with its exit code.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Registry.h"
#include "frame/SettingsFiles.h"
#include "frame/ShellOpen.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupServices.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "frame/startup/frmStartup.h"
#include "platform/Folders.h"
#include "support/LockHolder.h"
#include "support/LockLeftovers.h"
#include "support/VelmoraTest.h"

namespace {

using namespace platform;
using frame::frmStartup;
using modINIMod::ReadINI;
using modINIMod::WriteINI;

// Records what the sequence asks of the windows above the frame.
class FakeServices final : public frame::StartupServices {
 public:
  // Only the engine numbered missingEngine fails to start, so the default 0 lets engines 1 to 3
  // all start.
  bool SoundLayerStarts(int engine) override {
    calls << QStringLiteral("sound layer %1").arg(engine);
    return engine != missingEngine;
  }
  void ShowLocationProfile() override {
    calls << QStringLiteral("location profile");
    // Picking a profile here means setting sBasePath to profileChosen, so the sequence can carry
    // on after the window.
    modVariables::sBasePath = profileChosen;
  }
  void ShowSoundDevices() override { calls << QStringLiteral("sound devices"); }
  void CloseAndInitEngine(int engine) override { calls << QStringLiteral("init %1").arg(engine); }
  int ApplyOutputVolume(int engine) override {
    calls << QStringLiteral("volume %1").arg(engine);
    // Each engine returns its own value, 201 to 203, so the volume events show which engine each
    // value came from.
    return 200 + engine;
  }
  void LoadStandby() override { calls << QStringLiteral("standby"); }
  void ShowPlayer() override { calls << QStringLiteral("player"); }

  QStringList calls;
  int missingEngine = 0;
  QString profileChosen;
};

class StartupTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    // A program folder with both companions beside the player.
    programFolder = TempFolder() + "program/";
    WriteFile(programFolder + "trawlex-svc", "#!/bin/sh\n");
    WriteFile(programFolder + "stackwell", "#!/bin/sh\n");
    setProgramFolder(programFolder);
    profileRoot = TempFolder() + "profiles/";
    modShellExecute::setUrlOpener([this](const QUrl& url) {
      opened << url.toString();
      return true;
    });
  }
  void TearDown() override {
    frame::frmLoading::Unload();
    modShellExecute::setUrlOpener(nullptr);
    VelmoraTest::TearDown();
  }

  // These three PROFILE settings are what lets the sequence skip the profile window, as the
  // profile-window test's cases show.
  void AutoProfile(const QString& name) {
    const QString g = frame::GlobalSettingsFile();
    WriteINI("PROFILE", "AUTORUNDEFAULTPROFILE", "True", g);
    WriteINI("PROFILE", "LOCATIONPROFILEAUTONAME", name, g);
    WriteINI("PROFILE", "LOCATIONPROFILEROOT", profileRoot, g);
  }

  // The events logged so far, oldest first.
  static QStringList Events() {
    // The log is kept newest first as lines ending in CRLF, so the lines are walked in reverse and
    // only the part before the first '|' is kept.
    QStringList lines = modVariables::sStartupEvents.split("\r\n", Qt::SkipEmptyParts);
    QStringList events;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) events << it->section('|', 0, 0);
    return events;
  }

  FakeServices services;
  QString programFolder, profileRoot;
  QStringList opened;
};

TEST_F(StartupTest, ANewAutomaticProfileRunsTheWholeSequenceToTheMainWindow) {
  AutoProfile("Club");
  frmStartup startup(services);
  startup.Form_Load();

  // The base path is the root, then the profile name, then a slash.
  const QString base = profileRoot + "Club/";
  EXPECT_EQ(modVariables::sBasePath, base);
  EXPECT_EQ(modVariables::sProfileFolder, "Club");
  EXPECT_EQ(modVariables::sProfileName, "Club");
  EXPECT_EQ(modVariables::sSongINIPath, base + "config/songs/");
  EXPECT_EQ(modVariables::sProfileRoot, profileRoot);
  EXPECT_TRUE(modErrorHandling::bErrorTrapping);
  // Conversion is on because this profile's settings have no PLAYLISTVERSION; compare the
  // organiser test, where it is set.
  EXPECT_TRUE(modVariables::bConvertPlaylists);  // no PLAYLISTVERSION yet
  // With no AUTOORGANIZEMOVEPATH the path keeps this placeholder, and the log warns that it needs
  // to be set.
  EXPECT_EQ(modVariables::sOrganizePath, "C:\\CONFIGURE THIS");
  EXPECT_EQ(frame::frmLoading::Instance().lblProfile->Caption(), "@ Club");
  for (const char* folder : {"logs/errors/vlm", "logs/events/vlm", "playlists/saved", "playlists/favorites",
                             "config/options", "config/songs"})
    EXPECT_TRUE(QFileInfo(base + folder).isDir()) << folder;

  // Every sound layer is checked, 1 to 3, before the devices window. Then each engine is set up
  // and given its volume, and the standby and player windows come last.
  EXPECT_EQ(services.calls, (QStringList{"sound layer 1", "sound layer 2", "sound layer 3", "sound devices",
                                         "init 1", "init 2", "init 3", "volume 1", "volume 2", "volume 3",
                                         "standby", "player"}));
  const QString stamp = modErrorHandling::sSessionStamp;
  EXPECT_EQ(stamp, "12-13-2026");
  const QStringList expected = {
      "Application Initialized...", "Log Errors = True", "Checking required settings",
      "Checking resolution of screen", "Checking for another instance", "Auto run default profile is enabled",
      "Location profile root: " + profileRoot, "Location profile name: Club/", "Song INI Dir: " + base + "config/songs/",
      "Session stamp set: " + stamp, "Boot shell = False", "Made Dir: " + base};
  const QStringList events = Events();
  ASSERT_GE(events.size(), expected.size());
  EXPECT_EQ(events.mid(0, expected.size()), expected);
  // Twelve folders are made: the base, logs, logs/errors, logs/errors/vlm, logs/events,
  // logs/events/vlm, playlists, its two subfolders, config and its two subfolders.
  EXPECT_EQ(events.filter("Made Dir: ").size(), 12);
  EXPECT_EQ(events.mid(events.size() - 11),
            (QStringList{"Auto organize move path needs to be set!", "Configuring sound",
                         "Sound closed. Setting options", "Closed and Init sound engine 1",
                         "Closed and Init sound engine 2", "Closed and Init sound engine HP", "Set P1 volume: 201",
                         "Set P2 volume: 202", "Set HP volume: 203", "Loading main interface",
                         "Exiting init startup"}));
}

TEST_F(StartupTest, AProfileWhoseFoldersExistMakesNoFolders) {
  AutoProfile("Club");
  {
    frmStartup first(services);
    first.Form_Load();
  }
  // The log is cleared so that only the second run's events count, while the folders made by the
  // first run stay.
  modVariables::sStartupEvents.clear();
  frmStartup again(services);
  again.Form_Load();
  EXPECT_TRUE(Events().filter("Made Dir: ").isEmpty());
}

// Every start records the program folder, ending in its slash, under both
// keys, over what an earlier install left there.
TEST_F(StartupTest, TheInstallFolderIsRecordedUnderBothKeysEndingInASlash) {
  // Both keys start with an older folder that has no trailing slash, so the check shows the start
  // overwrites it.
  const QString keys[] = {"Software\\Velmora - 2004", "Software\\Velmora - QX"};
  for (const QString& key : keys)
    modRegistry::WriteRegString(modRegistry::HKEY_LOCAL_MACHINE, key, "InstallDir", "/opt/old-velmora");
  AutoProfile("Club");
  frmStartup startup(services);
  startup.Form_Load();
  // The equality below only proves the slash is kept if the program folder ends in one.
  ASSERT_TRUE(programFolder.endsWith('/'));
  for (const QString& key : keys)
    EXPECT_EQ(modRegistry::ReadRegString(modRegistry::HKEY_LOCAL_MACHINE, key, "InstallDir"), programFolder)
        << key.toStdString();
}

TEST_F(StartupTest, TheDonationCounterAsksOnTheThirtiethStart) {
  struct Case {
    const char* stored;  // nullptr: no global settings file
    const char* written;
    bool asks;
  };
  // A missing or non-numeric count is written as 25, and 29 steps to 30 without asking. Only a
  // stored 30 asks the question and resets the count to 0.
  for (const Case& c : {Case{nullptr, "25", false}, Case{"abc", "25", false}, Case{"29", "30", false},
                        Case{"30", "0", true}}) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // Each case starts from its own count alone; AutoProfile rewrites the profile settings
    // afterwards.
    QFile::remove(frame::GlobalSettingsFile());
    if (c.stored) WriteINI("DONATIONS", "COUNT", c.stored, frame::GlobalSettingsFile());
    AutoProfile("Club");
    if (c.asks) {
      // Yes to the question is followed by a thank-you box.
      dialogs.ExpectMsgBox("Have you donated", vbYes);
      dialogs.ExpectMsgBox("Thank you very much for donating!", vbOK);
    }
    frmStartup startup(services);
    startup.Form_Load();
    EXPECT_EQ(ReadINI("DONATIONS", "COUNT", "", frame::GlobalSettingsFile()), c.written);
  }
}

TEST_F(StartupTest, NoToTheDonationQuestionOpensThePageAndEnds) {
  WriteINI("DONATIONS", "COUNT", "30", frame::GlobalSettingsFile());
  WriteINI("PROG SETTINGS", "DONATIONPAGE", "https://velmora.invalid/give", frame::GlobalSettingsFile());
  dialogs.ExpectMsgBox("Have you donated", vbNo);
  frmStartup startup(services);
  // No sets no AutoProfile, since the program ends before the profile is looked at and before any
  // service is asked for anything.
  EXPECT_THROW(startup.Form_Load(), ProgramEnded);
  EXPECT_EQ(opened, QStringList{"https://velmora.invalid/give"});
  EXPECT_EQ(ReadINI("DONATIONS", "COUNT", "", frame::GlobalSettingsFile()), "0");
  EXPECT_TRUE(services.calls.isEmpty());
}

TEST_F(StartupTest, RefusalsEndTheProgramWithTheirMessages) {
  // A sound engine that cannot start.
  services.missingEngine = 2;
  // The refusal comes from engine 2's sound layer; the box text carries this code and the title
  // "Velmora - QX".
  dialogs.ExpectMsgBox(") Error: vlm1002-53");
  {
    frmStartup startup(services);
    EXPECT_THROW(startup.Form_Load(), ProgramEnded);
  }
  EXPECT_EQ(dialogs.Boxes().back().title, "Velmora - QX");
  services.missingEngine = 0;

  // A companion missing beside the player.
  QFile::remove(programFolder + "stackwell");
  // Without stackwell beside the player, the start ends with exit code 1 after an OK-only critical
  // box titled "Error".
  dialogs.ExpectMsgBox("You are missing a component needed to run 'Velmora'. Please Re-Install!");
  {
    frmStartup startup(services);
    try {
      startup.Form_Load();
      ADD_FAILURE() << "the player started without its companion";
    } catch (const ProgramEnded& end) {
      EXPECT_EQ(end.exitCode, 1) << "not started is a failure";
    }
  }
  EXPECT_EQ(dialogs.Boxes().back().style, vbOKOnly + vbCritical);
  EXPECT_EQ(dialogs.Boxes().back().title, "Error");
}

TEST_F(StartupTest, ASecondPlayerIsRefused) {
  AutoProfile("Club");
  // first stays in scope and so keeps holding the lock while the second start is tried.
  frmStartup first(services);
  first.Form_Load();
  dialogs.ExpectMsgBox("Velmora 2004 is already running!");
  frmStartup second(services);
  try {
    second.Form_Load();
    ADD_FAILURE() << "the second start went on";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, 1);  // a refused start is a failure to whoever started it
  }
  // The "already running" box is titled "Exiting", and the refusal ends with exit code 1.
  EXPECT_EQ(dialogs.Boxes().back().title, "Exiting");
}

// An empty lock file, as a power cut leaves it, used to refuse every start
// with "already running", as did any other file left there; a FIFO held the
// start before any window. Only a running player refuses the start.
TEST_F(StartupTest, WhateverAnEndedPlayerLeftAtItsLockLetsThePlayerStart) {
  // Each leftover is placed in turn at the name of the player's lock in the config folder.
  const QString lock = platform::ConfigFolder() + "velmora-qx.lock";
  for (const testing_support::LockLeftover& leftover : testing_support::LockLeftovers()) {
    SCOPED_TRACE(leftover.what);
    const auto watch = leftover.Put(lock);
    {
      frmStartup startup(services);
      try {
        // Only the instance check runs here, not the whole sequence.
        startup.CheckForAnotherInstance();
      } catch (const ProgramEnded&) {
        ADD_FAILURE() << "refused";
      }
      // It holds the lock now: a second player is refused.
      dialogs.ExpectMsgBox("Velmora 2004 is already running!");
      frmStartup second(services);
      // startup is still in scope, so its lock is held while second asks.
      EXPECT_THROW(second.CheckForAnotherInstance(), ProgramEnded);
      // Asked last: the watch lets an open that waits on the FIFO go only until then.
      if (watch) {
        EXPECT_FALSE(watch->Waited()) << "a start waited on the FIFO";
      }
    }
    // The only box shown is second's refusal; the leftover itself raised none.
    EXPECT_TRUE(dialogs.AllUsed());
  }
  // Exactly one box appears per leftover, and it is always a second player's refusal.
  EXPECT_EQ(dialogs.Boxes().size(), testing_support::LockLeftovers().size());
}

// A player killed outright leaves its lock file as it stood: the next start
// goes on once the running one is gone, and only then.
TEST_F(StartupTest, APlayerRunningElsewhereRefusesTheStartUntilItIsGone) {
  // The lock is held from outside this program; Kill ends the holder and leaves its lock file
  // where it stood.
  testing_support::LockHolder running(platform::ConfigFolder() + "velmora-qx.lock");
  ASSERT_TRUE(running.Holds());
  dialogs.ExpectMsgBox("Velmora 2004 is already running!");
  {
    frmStartup startup(services);
    try {
      startup.CheckForAnotherInstance();
      ADD_FAILURE() << "the start went on beside a running player";
    } catch (const ProgramEnded& ended) {
      EXPECT_EQ(ended.exitCode, 1);
    }
  }
  running.Kill();
  frmStartup startup(services);
  // After the kill the old file is still there, but with no holder the start goes on and no second
  // box is shown.
  EXPECT_NO_THROW(startup.CheckForAnotherInstance());
  EXPECT_EQ(dialogs.Boxes().size(), 1u);
}

// A lock that cannot be made at all (here a link into a folder that is not
// there) tells of no running player: it is an error like any other, no
// "already running", and Ignore starts the player without it.
TEST_F(StartupTest, ALockThatCannotBeMadeIsAnErrorThatIgnoreGoesPast) {
  const QString lock = platform::ConfigFolder() + "velmora-qx.lock";
  // The lock's name is a link into a folder that does not exist, so opening it cannot create the
  // lock.
  ASSERT_TRUE(QFile::link(TempFolder() + "no such folder/lock", lock));
  modErrorHandling::bErrorTrapping = true;  // as the sequence has it by then
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  // The error box names the system's message and the lock's path, and Ignore is the answer.
  dialogs.ExpectMsgBox("caused error 'No such file or directory: " + lock + "'", vbIgnore);
  frmStartup startup(services);
  EXPECT_NO_THROW(startup.CheckForAnotherInstance());
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_EQ(dialogs.Boxes().size(), 1u);
}

TEST_F(StartupTest, IgnoreOnAProfileFolderGoesOnWithTheNextFolder) {
  AutoProfile("Club");
  const QString base = profileRoot + "Club/";
  // "playlists" is a file: its three folders cannot be made, the others can.
  WriteFile(base + "playlists", "not a folder");
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  // One Ignore is answered for each folder that cannot be made: playlists, playlists/saved and
  // playlists/favorites.
  for (int failing = 0; failing < 3; ++failing) dialogs.ExpectMsgBox("caused error", vbIgnore);
  frmStartup startup(services);
  startup.Form_Load();
  for (const char* folder : {"logs/errors/vlm", "logs/events/vlm", "config/options", "config/songs"})
    EXPECT_TRUE(QFileInfo(base + folder).isDir()) << folder;
  // Eight of the twelve folders are made: writing the file already created the base, and the three
  // under playlists fail.
  EXPECT_EQ(Events().filter("Made Dir: ").size(), 8);
  EXPECT_TRUE(services.calls.contains("player"));
}

TEST_F(StartupTest, TheProfileWindowIsShownUnlessAnAutomaticProfileIsComplete) {
  struct Case {
    const char* autorun;
    const char* name;
    const char* root;  // "" = the test's root
    bool window;
  };
  for (const Case& c : {Case{nullptr, "Club", "", true}, Case{"False", "Club", "", true},
                        Case{"false", "Club", "", false}, Case{"True", nullptr, "", true},
                        Case{"True", "Club", nullptr, true}, Case{"True", "..", "", true}}) {
    SCOPED_TRACE(std::string(c.autorun ? c.autorun : "-") + " " + (c.name ? c.name : "-"));
    QFile::remove(frame::GlobalSettingsFile());
    const QString g = frame::GlobalSettingsFile();
    if (c.autorun) WriteINI("PROFILE", "AUTORUNDEFAULTPROFILE", c.autorun, g);
    if (c.name) WriteINI("PROFILE", "LOCATIONPROFILEAUTONAME", c.name, g);
    if (c.root) WriteINI("PROFILE", "LOCATIONPROFILEROOT", profileRoot, g);
    services.calls.clear();
    // Each case gets a profile to choose, in case the window is shown.
    services.profileChosen = profileRoot + "Chosen/";
    frmStartup startup(services);
    startup.Form_Load();
    EXPECT_EQ(services.calls.contains("location profile"), c.window);
    // The loading window is unloaded so that each case starts with a fresh one.
    frame::frmLoading::Unload();
  }
}

TEST_F(StartupTest, TheOrganiserPathMakesItsFoldersAndLosesItsSlash) {
  AutoProfile("Club");
  const QString base = profileRoot + "Club/";
  QDir().mkpath(base + "config/options");
  const QString sorted = TempFolder() + "music/sorted/";
  // The organiser path is set with a trailing slash in the profile's own settings file, so the
  // start has to make the folders and drop the slash.
  WriteINI("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", sorted, base + "config/options/settings.ini");
  // A PLAYLISTVERSION is present, so the playlists are not marked for conversion.
  WriteINI("PROG SETTINGS", "PLAYLISTVERSION", "2.0", base + "config/options/settings.ini");
  frmStartup startup(services);
  startup.Form_Load();
  EXPECT_TRUE(QFileInfo(sorted).isDir());
  EXPECT_EQ(modVariables::sOrganizePath, sorted.chopped(1));
  EXPECT_FALSE(modVariables::bConvertPlaylists);
}

TEST_F(StartupTest, AnAbortDuringTheSequenceEndsTheProgram) {
  AutoProfile("Club");
  WriteINI("PROG SETTINGS", "ERROR_METHOD", "LOGANDNOTIFY", frame::GlobalSettingsFile());
  // The profile root is a file: its folders cannot be made.
  WriteFile(TempFolder() + "profiles", "not a folder");
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  // Abort on the error box ends the program with ProgramEnded before the player window is asked
  // for.
  dialogs.ExpectMsgBox("caused error", vbAbort);
  frmStartup startup(services);
  EXPECT_THROW(startup.Form_Load(), ProgramEnded);
  EXPECT_FALSE(services.calls.contains("player"));
}

}  // namespace
