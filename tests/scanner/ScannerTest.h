// The scanner's window over a profile of its own: the global settings name
// the profile, the player's lock is held (as a running player holds it),
// the walk's pauses take no time and the timers tick only when a test says.
#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "frame/CompanionProfile.h"
#include "frame/INI.h"
#include "frame/ProgramLock.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "lists/FolderListFile.h"
#include "lists/PlaylistFile.h"
#include "scanner/frmMain.h"
#include "support/VelmoraTest.h"

namespace scanner_test {

class ScannerTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    profile = TempFolder() + "profiles/Club/";
    QDir().mkpath(profile + "config/options");
    frame::SetCompanionProfile(profile);
    ASSERT_TRUE(player.Take(frame::ProgramLockFile(profile, "velmora-qx")));
    music = TempFolder() + "music/";
    QDir().mkpath(music);
  }

  // The scanner, its start done (its first scan included) unless `start` is false.
  scanner::frmMain& Scanner(bool start = true) {
    frm = std::make_unique<scanner::frmMain>();
    frm->TimerCheckQuit.setEnabled(false);
    frm->TimerWatch.setEnabled(false);
    frm->Pause = [this](int ms) { paused += ms; };
    if (start) {
      EXPECT_TRUE(frm->Form_Load());
    }
    return *frm;
  }

  // The watch folders list: each folder scanned ("Yes").
  void WatchFolders(std::vector<lists::FolderRecord> records) {
    lists::WriteFolderList(profile + "config/options/watchfolders.vlm", records);
  }
  // A copy of fixture song `fixture` at `path` (under the music folder).
  QString Song(const QString& path, const QString& fixture = "notag.mp3") {
    return CopyFixture("songs/" + fixture, music + path);
  }
  void Settings(const QString& key, const QString& value) {
    modINIMod::WriteINI("WATCH FOLDERS", key, value, profile + "config/options/settings.ini");
  }
  QString Status() { return modINIMod::ReadINI("WATCHFLDR", "STATUS", "<missing>", profile + "refresh.ini"); }
  void SetStatus(const QString& word) { modINIMod::WriteINI("WATCHFLDR", "STATUS", word, profile + "refresh.ini"); }
  QString WatchFile() const { return profile + "playlists/watch.vlm"; }
  std::vector<lists::StoredRow> WatchRows() {
    return lists::ReadPlaylistV2(QString::fromUtf8(ReadFile(WatchFile()))).rows;
  }
  QStringList WatchPaths() {
    QStringList paths;
    for (const lists::StoredRow& row : WatchRows()) paths << row.Filename.mid(music.size());
    return paths;
  }

  QString profile, music;
  frame::ProgramLock player;
  std::unique_ptr<scanner::frmMain> frm;
  int paused = 0;
};

}  // namespace scanner_test
