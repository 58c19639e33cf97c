#include "frame/startup/frmStartup.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cstring>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/PathNames.h"
#include "frame/Registry.h"
#include "frame/SettingsFiles.h"
#include "frame/ShellOpen.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupServices.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmDisplayBack.h"
#include "frame/startup/frmLoading.h"
#include "frame/utilities/modProgressBar.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"

namespace modVariables {
bool bAutoManageNewSongs = false;
QString sProfileFolder;
QString sProfileName;
QString sProfileRoot;
QString sSongINIPath;
QString sPlaylistVersion;
bool bConvertPlaylists = false;
bool bBootShell = false;
QString sOrganizePath;
}  // namespace modVariables

namespace modErrorHandling {
QString sSessionDate;
}

namespace frame {
namespace {

using modErrorHandling::LogEvent;
using modINIMod::ReadINI;
using modINIMod::WriteINI;
using namespace platform;

const bool registered = OnResetProgramState([] {
  modVariables::bAutoManageNewSongs = false;
  modVariables::sProfileFolder.clear();
  modVariables::sProfileName.clear();
  modVariables::sProfileRoot.clear();
  modVariables::sSongINIPath.clear();
  modVariables::sPlaylistVersion.clear();
  modVariables::bConvertPlaylists = false;
  modVariables::bBootShell = false;
  modVariables::sOrganizePath.clear();
  modErrorHandling::sSessionDate.clear();
});

const QString kSupportAddress = QStringLiteral("support@velmora.invalid");

// The program folder with a "/" at its end: the install folder value.
QString InstallFolderValue() { return ProgramFolder(); }

QString WithSlash(QString path) {
  if (!path.endsWith('/')) path += '/';
  return path;
}

void LetEventsRun() { DoEvents(); }

}  // namespace

QString DonationPage() {
  return ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("DONATIONPAGE"), QString(), GlobalSettingsFile());
}

frmStartup::frmStartup(StartupServices& services) : services_(services) {}
frmStartup::~frmStartup() = default;

void frmStartup::Form_Load() {
  // Steps 1 to 4 run before the sequence's own error trap exists: their
  // failures pass to the caller, as the platform's default handling would.
  DonationReminder();
  RecordInstallFolder();
  frmDisplayBack::Instance().show();
  LetEventsRun();
  LogEvent(QStringLiteral("Application Initialized..."));
  CheckSoundLayer();

  Trap t{QStringLiteral("frmStartup"), QStringLiteral("Form_Load")};
  t.step([] { LogEvent(QStringLiteral("Log Errors = ") + (modErrorHandling::bErrorTrapping ? "True" : "False")); });
  t.step([&] { ShowLoadingWindow(); });
  t.step([] {
    LogEvent(QStringLiteral("Checking required settings"));
    frmLoading::Instance().lblLoadStatus->setCaption(QStringLiteral("Checking required settings..."));
    LetEventsRun();
  });
  t.step([&] {
    LogEvent(QStringLiteral("Checking resolution of screen"));
    CheckResolutionOfScreen();
  });
  t.step([&] {
    LogEvent(QStringLiteral("Checking for another instance"));
    CheckForAnotherInstance();
  });
  t.step([&] { CheckCompanions(); });
  t.step([] {
    modVariables::bAutoManageNewSongs =
        ReadINI(QStringLiteral("PLAYLIST SETTINGS"), QStringLiteral("AUTO-MNG-NEW-SONGS"), QStringLiteral("False"),
                GlobalSettingsFile()) == QLatin1String("True");
  });
  t.step([&] { ChooseLocationProfile(); });
  t.step([&] { ReadPlaylistVersion(); });
  t.step([&] { StampSession(); });
  t.step([] {
    modProgressBar::DrawProgressBar(frmLoading::Instance().picLoadProg(0), 0, 10, 1, false, 0xFFFFFF, 0xFF0000,
                                    0xFFFF80, 2, false);
    LetEventsRun();
  });
  t.step([&] { ReadShellFlag(); });
  MakeProfileFolders(t);
  t.step([&] { SetOrganizePath(); });
  t.step([&] {
    LogEvent(QStringLiteral("Configuring sound"));
    frmLoading::Instance().lblLoadStatus->setCaption(QStringLiteral("Configuring Sound..."));
    LetEventsRun();
    ConfigureSound();
  });
  t.step([&] {
    LogEvent(QStringLiteral("Loading main interface"));
    frmLoading::Instance().lblLoadStatus->setCaption(QStringLiteral("Loading Main Interface..."));
    LetEventsRun();
    LogEvent(QStringLiteral("Exiting init startup"));
    LoadUserInterface();
  });
  // An Abort leaves only the backdrop and the loading window on screen and
  // the main window never comes: end the program rather than leave the DJ
  // in front of a dead screen.
  if (t.left()) dialogs().EndProgram(0);
}

void frmStartup::DonationReminder() {
  const QString file = GlobalSettingsFile();
  const QString count = ReadINI(QStringLiteral("DONATIONS"), QStringLiteral("COUNT"), QStringLiteral("False"), file);
  bool isNumber = false;
  const qlonglong n = count.trimmed().toLongLong(&isNumber);
  if (!isNumber) {
    WriteINI(QStringLiteral("DONATIONS"), QStringLiteral("COUNT"), QStringLiteral("25"), file);
    return;
  }
  if (n < 30) {
    WriteINI(QStringLiteral("DONATIONS"), QStringLiteral("COUNT"), QString::number(n + 1), file);
    return;
  }
  WriteINI(QStringLiteral("DONATIONS"), QStringLiteral("COUNT"), QStringLiteral("0"), file);
  const int answer =
      dialogs().MsgBox(QStringLiteral("Have you donated to the hard working individual behind Velmora lately?"),
                       vbYesNo + vbQuestion, QStringLiteral("Donation greatly appreciated!"));
  if (answer == vbNo) {
    modShellExecute::ShellOpen(DonationPage());
    dialogs().EndProgram(0);
  }
  dialogs().MsgBox(QStringLiteral("Thank you very much for donating!"), vbOKOnly + vbInformation,
                   QStringLiteral("Thank you"));
}

void frmStartup::RecordInstallFolder() {
  const QString install = InstallFolderValue();
  modRegistry::WriteRegString(modRegistry::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Velmora - 2004"),
                              QStringLiteral("InstallDir"), install);
  modErrorHandling::bErrorTrapping = true;
  modRegistry::WriteRegString(modRegistry::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Velmora - QX"),
                              QStringLiteral("InstallDir"), install);
}

// The engines are our own sound layer, not libraries beside the program:
// the check is that each engine can start, with the messages and codes of a
// missing engine library.
void frmStartup::CheckSoundLayer() {
  for (int engine = 1; engine <= 3; ++engine) {
    if (services_.SoundLayerStarts(engine)) continue;
    dialogs().MsgBox(QStringLiteral("Component missing.. Please contact support. (") + kSupportAddress +
                         QStringLiteral(") Error: vlm100%1-53").arg(engine),
                     vbOKOnly, QStringLiteral("Velmora - QX"));
    dialogs().EndProgram(0);
  }
}

void frmStartup::ShowLoadingWindow() {
  frmLoading& loading = frmLoading::Instance();
  loading.ShowPicture(1);
  loading.show();
  LetEventsRun();
}

void frmStartup::CheckResolutionOfScreen() {
  Trap t{QStringLiteral("frmStartup"), QStringLiteral("CheckResolutionOfScreen")};
  t.step([&] { ScreenResolution(); });
}

QString frmStartup::ScreenResolution() {
  QString result;
  Trap t{QStringLiteral("frmStartup"), QStringLiteral("ScreenResolution")};
  t.step([&] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(0, 0);
    const qint16 width = static_cast<qint16>(size.width());
    const qint16 height = static_cast<qint16>(size.height());
    result = QStringLiteral("%1 X %2").arg(width).arg(height);
    if (width < 1024 && height < 768) {
      dialogs().MsgBox(QStringLiteral("1024x768 needed to operate 'Velmora' correctly!,  Exiting program"),
                       vbOKOnly + vbCritical, QStringLiteral("Screen Resolution"));
      dialogs().EndProgram(0);
    }
  });
  return result;
}

// One player per user: a lock in the config folder, held for the run. Only
// a running player holding it refuses the start: the lock is the kernel's
// and ends with its holder, so a file a crash or a power cut left (empty,
// cut, naming a dead process) never blocks one. A lock that cannot be taken
// at all is an error like any other, and Ignore starts without it.
void frmStartup::CheckForAnotherInstance() {
  Trap t{QStringLiteral("frmStartup"), QStringLiteral("CheckForAnotherInstance")};
  t.step([&] {
    const QString lockFile = ConfigFolder() + QStringLiteral("velmora-qx.lock");
    if (instanceLock_.Take(lockFile)) return;
    if (errno != EWOULDBLOCK)
      throw VbError(vbErrPathFileAccess, QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + lockFile);
    dialogs().MsgBox(QStringLiteral("Velmora 2004 is already running!"), vbOKOnly + vbCritical,
                     QStringLiteral("Exiting"));
    // Not started is a failure to whoever started it (a script, the desktop).
    dialogs().EndProgram(1);
  });
}

void frmStartup::CheckCompanions() {
  const QString folder = ProgramFolder();
  if (!QFileInfo::exists(folder + QStringLiteral("trawlex-svc")) ||
      !QFileInfo::exists(folder + QStringLiteral("stackwell"))) {
    dialogs().MsgBox(QStringLiteral("You are missing a component needed to run 'Velmora'. Please Re-Install!"),
                     vbOKOnly + vbCritical, QStringLiteral("Error"));
    // Not started is a failure to whoever started it.
    dialogs().EndProgram(1);
  }
}

void frmStartup::ChooseLocationProfile() {
  const QString file = GlobalSettingsFile();
  const QString profile = QStringLiteral("PROFILE");
  if (ReadINI(profile, QStringLiteral("AUTORUNDEFAULTPROFILE"), QStringLiteral("False"), file) ==
      QLatin1String("False")) {
    LogEvent(QStringLiteral("Auto run default profile is disabled"));
    services_.ShowLocationProfile();
    LetEventsRun();
    return;
  }
  LogEvent(QStringLiteral("Auto run default profile is enabled"));
  if (ReadINI(profile, QStringLiteral("LOCATIONPROFILEAUTONAME"), QStringLiteral("N/A"), file) ==
      QLatin1String("N/A")) {
    services_.ShowLocationProfile();
    LetEventsRun();
    return;
  }
  const QString rootRead = ReadINI(profile, QStringLiteral("LOCATIONPROFILEROOT"), QStringLiteral("N/A"), file);
  const QString nameRead = ReadINI(profile, QStringLiteral("LOCATIONPROFILEAUTONAME"), QStringLiteral("N/A"), file);
  const QString root = WithSlash(rootRead);
  const QString name = WithSlash(nameRead);
  LogEvent(QStringLiteral("Location profile root: ") + root);
  LogEvent(QStringLiteral("Location profile name: ") + name);
  QString folder = name;
  folder.remove('/');
  folder.remove('\\');
  // A name such as ".." would put the profile folder outside its root: such
  // a name is asked for again in the profile window.
  if (rootRead == QLatin1String("N/A") || nameRead == QLatin1String("N/A") || !IsPlainFolderName(folder)) {
    LogEvent(QStringLiteral("Auto run default profile was enabled"));
    services_.ShowLocationProfile();
    LetEventsRun();
    return;
  }
  modVariables::sProfileFolder = folder;
  frmLoading::Instance().lblProfile->setCaption(QStringLiteral("@ ") + folder);
  modVariables::sProfileName = folder;
  LetEventsRun();
  // The root is kept as the profile window keeps it: the organiser's
  // re-linking visits every profile under it, and with no root the lists of
  // the other profiles would keep the old paths of the songs it moved.
  modVariables::sProfileRoot = root;
  modVariables::sBasePath = root + folder + '/';
  modVariables::sSongINIPath = modVariables::sBasePath + QStringLiteral("config/songs/");
  LogEvent(QStringLiteral("Song INI Dir: ") + modVariables::sSongINIPath);
}

void frmStartup::ReadPlaylistVersion() {
  modVariables::sPlaylistVersion =
      ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("PLAYLISTVERSION"), QStringLiteral("NULL"),
              ProfileSettingsFile());
  if (modVariables::sPlaylistVersion == QLatin1String("NULL")) modVariables::bConvertPlaylists = true;
}

void frmStartup::StampSession() {
  const QString stamp = platform::clock().Now().date().toString(QStringLiteral("M/d/yyyy")).replace('/', '-');
  modErrorHandling::sSessionStamp = stamp;
  modErrorHandling::sSessionDate = stamp;
  LogEvent(QStringLiteral("Session stamp set: ") + stamp);
}

// This platform has no shell setting for the player to be: the setting reads
// as absent, which means "not the shell".
void frmStartup::ReadShellFlag() {
  modVariables::bBootShell = false;
  LogEvent(QStringLiteral("Boot shell = False"));
}

// Each folder is a step of the sequence's own trap: Ignore on a folder that
// cannot be made goes on with the next folder, not past all of them.
void frmStartup::MakeProfileFolders(Trap& t) {
  const QString base = modVariables::sBasePath;
  // The profile folder itself may not exist yet (a new automatic profile):
  // without it every folder below would fail, and the run's lists, logs and
  // song data would have nowhere to be saved and be lost at power-down.
  t.step([&] {
    if (!QFileInfo::exists(base) && QDir().mkpath(base)) LogEvent(QStringLiteral("Made Dir: ") + base);
  });
  static const char* const folders[] = {"logs/",          "logs/errors/",       "logs/events/",
                                        "logs/errors/vlm/", "logs/events/vlm/", "playlists/",
                                        "playlists/saved/", "config/",          "config/options/",
                                        "playlists/favorites/", "config/songs/"};
  for (const char* name : folders) {
    t.step([&] {
      const QString folder = base + QLatin1String(name);
      if (QFileInfo::exists(folder)) return;
      if (!QDir().mkdir(folder)) throw VbError(vbErrPathNotFound, QStringLiteral("Path not found: ") + folder);
      LogEvent(QStringLiteral("Made Dir: ") + folder);
    });
  }
}

void frmStartup::SetOrganizePath() {
  QString path = ReadINI(QStringLiteral("SONG SETTINGS"), QStringLiteral("AUTOORGANIZEMOVEPATH"),
                         QStringLiteral("NONE"), ProfileSettingsFile());
  if (path == QLatin1String("NONE")) {
    modVariables::sOrganizePath = QStringLiteral("C:\\CONFIGURE THIS");
    LogEvent(QStringLiteral("Auto organize move path needs to be set!"));
    return;
  }
  if (path.endsWith('/')) path.chop(1);
  const QStringList parts = path.split('/');
  QString prefix;
  for (int i = 0; i < parts.size(); ++i) {
    prefix += parts[i] + '/';
    // The first part is the root (empty for an absolute path): never made.
    if (i > 0 && !QFileInfo::exists(prefix)) QDir().mkdir(prefix);
  }
  modVariables::sOrganizePath = path;
  LogEvent(QStringLiteral("Auto organize move path: ") + path);
}

void frmStartup::ConfigureSound() {
  Trap t{QStringLiteral("frmStartup"), QStringLiteral("ConfigureSound")};
  t.step([&] { services_.ShowSoundDevices(); });
  t.step([] {
    LogEvent(QStringLiteral("Sound closed. Setting options"));
    LetEventsRun();
  });
  t.step([&] {
    services_.CloseAndInitEngine(1);
    LogEvent(QStringLiteral("Closed and Init sound engine 1"));
  });
  t.step([&] {
    services_.CloseAndInitEngine(2);
    LogEvent(QStringLiteral("Closed and Init sound engine 2"));
  });
  t.step([&] {
    services_.CloseAndInitEngine(3);
    LogEvent(QStringLiteral("Closed and Init sound engine HP"));
  });
  t.step([&] { LogEvent(QStringLiteral("Set P1 volume: %1").arg(services_.ApplyOutputVolume(1))); });
  t.step([&] { LogEvent(QStringLiteral("Set P2 volume: %1").arg(services_.ApplyOutputVolume(2))); });
  t.step([&] { LogEvent(QStringLiteral("Set HP volume: %1").arg(services_.ApplyOutputVolume(3))); });
}

void frmStartup::LoadUserInterface() {
  Trap t{QStringLiteral("frmStartup"), QStringLiteral("LoadUserInterface")};
  t.step([&] { services_.LoadStandby(); });
  t.step([] {
    LetEventsRun();
    LetEventsRun();
  });
  t.step([&] { services_.ShowPlayer(); });
}

}  // namespace frame
