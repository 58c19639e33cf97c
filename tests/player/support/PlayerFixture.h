// A main window over a fresh profile: the profile folder with its settings
// and playlists folders, error method JUSTLOG, the companions' starts
// recorded instead of made, and no pause at the end of the load.
#pragma once
#include <QStringList>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "player/window/frmPlayer.h"
#include "support/VelmoraTest.h"

namespace player_test {

class PlayerTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window, made on first use.
  player::frmPlayer& Window();
  // Makes the window and runs its load.
  player::frmPlayer& Load();

  QString Profile(const QString& path = {}) const;
  void SetProfile(const QString& section, const QString& key, const QString& value) {
    modINIMod::WriteINI(section, key, value, frame::ProfileSettingsFile());
  }
  QString ReadProfile(const QString& section, const QString& key) {
    return modINIMod::ReadINI(section, key, QStringLiteral("<missing>"), frame::ProfileSettingsFile());
  }
  QString ReadRefresh(const QString& section) {
    return modINIMod::ReadINI(section, QStringLiteral("STATUS"), QStringLiteral("<missing>"), frame::RefreshStatusFile());
  }
  // The event list's texts, oldest first.
  QStringList Events();
  // The lines of a profile file ("" when it is missing).
  QString ProfileFile(const QString& path) { return QString::fromUtf8(ReadFile(Profile(path))); }

  // Each companion start, with the number of events logged before it and
  // the refresh file's two entries as the started program would read them.
  struct Start {
    QString program;
    qsizetype eventsBefore;
    QString watchStatus, refreshStatus;
  };
  std::vector<Start> starts;
  bool companionsStart = true;
  // Whether the load's help pool stays filled; without it the idle ticker
  // queues nothing of its own.
  bool randomHelp = false;

 private:
  std::unique_ptr<player::frmPlayer> window_;
};

// Stops the window's own ticks (the Auto-DJ's too), so that only the test
// runs them: a real tick firing while a step pumps events would add a step
// of its own between two of the test's.
void HoldTheTicks(player::frmPlayer& frm);

// Puts the three sound engines on the manual output (real decoding, time
// moving only when a test renders); false when one would not start.
bool EnginesOnManualOutput();

}  // namespace player_test
