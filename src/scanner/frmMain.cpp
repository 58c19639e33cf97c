#include "scanner/frmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cmath>

#include "frame/CompanionProfile.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "lists/FolderListFile.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "scanner/ErrorHandling.h"
#include "scanner/WatchStatus.h"

namespace scanner {
namespace {

using ErrorHandling::LogEvent;

}  // namespace

frmMain::frmMain() : Pause([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }) {
  TimerCheckQuit.setInterval(500);
  TimerCheckQuit.setHandler([this] { TimerCheckQuit_Timer(); });
  TimerWatch.setInterval(45000);
  TimerWatch.setHandler([this] { TimerWatch_Timer(); });
}

bool frmMain::Form_Load() {
  // One scanner a profile: a second one would write the same list file.
  if (!frame::StartCompanion(QStringLiteral("trawlex-svc"), lock_)) return false;
  ErrorHandling::sSessionStamp = modErrorHandling::MakeSessionStamp(platform::clock().Now().date());
  for (const char* folder : {"logs/errors/watchfolder", "logs/events/watchfolder"})
    QDir().mkpath(modVariables::sBasePath + QString::fromLatin1(folder));
  platform::DoEvents();
  CheckFolders();
  return true;
}

void frmMain::TimerCheckQuit_Timer() {
  // A player that ended without saying "OFF" (a crash) leaves no one to
  // take the lists: the scanner ends with it. Left running, it would also
  // keep the next player's scanner from starting and go on serving the
  // profile it started with, whichever profile that player loads.
  if (ReadWatchStatus(QStringLiteral("RUN")) == u"OFF" || !frame::PlayerRuns()) platform::dialogs().EndProgram(0);
}

void frmMain::TimerWatch_Timer() {
  const QString status = ReadWatchStatus(QStringLiteral("RUN"));
  if (status == u"RUN") {
    if (!bBusy) CheckFolders();
  } else if (status == u"OFF") {
    platform::dialogs().EndProgram(0);
  }
}

void frmMain::EndOnOff(const QString& defaultValue) {
  if (ReadWatchStatus(defaultValue) == u"OFF") platform::dialogs().EndProgram(0);
}

void frmMain::ReadLimit() {
  const QString settings = frame::ProfileSettingsFile();
  const QString section = QStringLiteral("WATCH FOLDERS");
  bLimitOn = modINIMod::ReadINI(section, QStringLiteral("LIMITCOUNT"), QStringLiteral("True"), settings) == u"True";
  iLimit = 1;
  if (!bLimitOn) return;
  const QString text = modINIMod::ReadINI(section, QStringLiteral("LIMITCOUNTNUM"), QStringLiteral("200"), settings);
  bool number = false;
  const double limit = text.trimmed().toDouble(&number);
  if (!number) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch: ") + text);
  if (!(std::abs(limit) < 2e9)) throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow: ") + text);
  iLimit = static_cast<int>(std::nearbyint(limit)) - 1;
}

void frmMain::CheckFolders() {
  bBusy = true;
  try {
    ReadLimit();
    const int oldCount = static_cast<int>(lvwFull.size());
    const QString list = lists::WatchFoldersListFile();
    if (QFileInfo(list).isFile()) {
      const QString copy = modVariables::sBasePath + QStringLiteral("config/options/wfldr.tmp");
      if (!lists::CopyFolderList(list, copy)) {
        // The folders are unknown now: the list stays as the last scan left it.
        if (QFileInfo(list).isFile())
          throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Path/File access error: ") + copy);
        lvwFull.clear();
        bBusy = false;
        return;
      }
      // A list that cannot be read whole keeps the songs of the last scan.
      const std::vector<lists::FolderRecord> folders = lists::ReadFoldersToScan(copy);
      lvwFull.clear();
      if (folders.empty()) {
        bBusy = false;
        return;
      }
      for (const lists::FolderRecord& record : folders) {
        EndOnOff(QStringLiteral("RUN"));
        platform::DoEventsEachFrame();
        const QString flag = record.Flag.isEmpty() ? QStringLiteral("Yes") : record.Flag;
        if (flag == u"Yes" && QFileInfo(record.Path).isDir()) {
          LogEvent(QStringLiteral("Scanning Watch Folder: ") + record.Path);
          WatchAddDirectory(record.Path);
        }
      }
    } else {
      lvwFull.clear();
    }

    if (static_cast<int>(lvwFull.size()) != oldCount) {
      const std::optional<QString> status = WriteList([](const QString& now) -> std::optional<QString> {
        if (now == u"PAUSE" || now == u"OFF") return std::nullopt;
        return QStringLiteral("NEW");
      });
      if (status == u"OFF") platform::dialogs().EndProgram(0);
      if (status == u"PAUSE") {
        // Nothing is announced while songs are moved; with the list emptied
        // the first scan after "RUN" finds a changed count and announces it.
        LogEvent(QStringLiteral("Pause is active. Waiting..."));
        lvwFull.clear();
      }
    } else if (ReadWatchStatus(QStringLiteral("OFF")) == u"THISIS2MANY") {
      WriteList([](const QString& now) -> std::optional<QString> {
        if (now != u"THISIS2MANY") return std::nullopt;
        return QStringLiteral("2MANY");
      });
    }
  } catch (const platform::VbError& error) {
    ErrorHandling::LogError(error.Number, error.Description, QString::fromLatin1(ErrorHandling::kCheckFoldersTag));
  }
  bBusy = false;
}

std::optional<QString> frmMain::WriteList(const std::function<std::optional<QString>(const QString& status)>& word) {
  LogEvent(QStringLiteral("Scan MP3 Info"));
  ScanMP3Info();
  LogEvent(QStringLiteral("Save Refresh List"));
  if (!SaveRefreshList()) {
    // Nothing is announced for a file that was not written; with the list
    // emptied the next scan finds a changed count and writes it again.
    lvwFull.clear();
    return std::nullopt;
  }
  LogEvent(QStringLiteral("Save NEW Songs Tag"));
  return ChangeWatchStatus(QStringLiteral("OFF"), word);
}

}  // namespace scanner
