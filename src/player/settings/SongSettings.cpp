// The Song Settings page (the file organiser's auto-move destination, and
// the hidden "Remember settings" choice) and the Start Up page (the
// program-wide auto-run choices of the global settings).
#include <QDir>
#include <QFileInfo>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/startup/StartupVariables.h"
#include "frame/utilities/modBrowseForFolder.h"
#include "platform/Dialogs.h"
#include "player/settings/frmConfig.h"

namespace player::settings {
namespace {

const QString kSongSettings = QStringLiteral("SONG SETTINGS");
const QString kMovePath = QStringLiteral("AUTOORGANIZEMOVEPATH");
const QString kRemember = QStringLiteral("AUTOORGANIZEREMEMBERSETTINGS");

QString Home() { return QDir::homePath() + '/'; }

// Whether a typed destination names something that exists: a path ending
// in "/" must be a folder. An empty text names nothing.
bool PassesFolderTest(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return path.endsWith('/') ? info.isDir() : info.exists();
}

// A destination never chosen: the home folder that stands for the first
// default, or the drive root an older profile may hold.
bool IsUnchosen(const QString& path) { return path == Home() || path == QLatin1String("C:\\"); }

void Select(controls::OptionButton& yes, controls::OptionButton& no, bool chooseYes) {
  yes.setValue(chooseYes);
  no.setValue(!chooseYes);
}

QString TrueOrFalse(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

void MakeFolder(const QString& path) {
  if (!QDir().mkdir(path)) throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + path);
}

}  // namespace

void frmConfig::LoadSongSettings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("LoadSongSettings")};
  const QString settings = frame::ProfileSettingsFile(), global = frame::GlobalSettingsFile();
  t.step([&] { txtSongSettingsAutoPath->setText(modINIMod::ReadINI(kSongSettings, kMovePath, Home(), settings)); });
  if (IsUnchosen(txtSongSettingsAutoPath->Text())) {
    const QString organized = Home() + QStringLiteral("Organized Music/");
    t.step([&] { txtSongSettingsAutoPath->setText(organized); });
    t.step([&] {
      if (!PassesFolderTest(organized)) MakeFolder(organized);
    });
    t.step([&] { modINIMod::WriteINI(kSongSettings, kMovePath, organized, settings); });
  }
  t.step([&] {
    const QString path = txtSongSettingsAutoPath->Text();
    if (!path.isEmpty() && !PassesFolderTest(path)) MakeFolder(path);
  });
  t.step([&] {
    Select(*optRemSongAutoYes, *optRemSongAutoNo, modINIMod::ReadINI(kSongSettings, kRemember, QStringLiteral("False"), settings) == u"True");
  });
  t.step([&] {
    Select(*optAutoRunProfileYes, *optAutoRunProfileNo,
           modINIMod::ReadINI(QStringLiteral("PROFILE"), QStringLiteral("AUTORUNDEFAULTPROFILE"), QStringLiteral("False"), global) == u"True");
  });
  t.step([&] {
    Select(*optAutoRunSoundYes, *optAutoRunSoundNo,
           modINIMod::ReadINI(QStringLiteral("SOUND"), QStringLiteral("AUTORUNSOUND"), QStringLiteral("False"), global) == u"True");
  });
}

void frmConfig::SaveSongSetttings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("SaveSongSetttings")};
  const QString settings = frame::ProfileSettingsFile(), global = frame::GlobalSettingsFile();
  const QString path = txtSongSettingsAutoPath->Text();
  if (!PassesFolderTest(path)) {
    t.step([] {
      platform::dialogs().MsgBox(QStringLiteral("Not a valid Directory!"), platform::vbOKOnly + platform::vbCritical,
                                 QStringLiteral("Invalid Directory"));
    });
    t.step([&] { BringPageForward(QStringLiteral("Songs Settings"), 6); });
    bCancelSave = true;
    t.step([&] {
      txtSongSettingsAutoPath->setFocus();
      txtSongSettingsAutoPath->selectAll();
    });
    return;
  }
  // Stored as typed: the saver never makes the folder.
  t.step([&] { WriteSetting(kSongSettings, kMovePath, path, settings); });
  t.step([&] { WriteSetting(kSongSettings, kRemember, TrueOrFalse(optRemSongAutoYes->Value()), settings); });
  t.step([&] {
    WriteSetting(QStringLiteral("PROFILE"), QStringLiteral("AUTORUNDEFAULTPROFILE"), TrueOrFalse(optAutoRunProfileYes->Value()), global);
  });
  // "No" is the start-up's own record of a DJ who declined the single sound
  // card for good; it stays while No is chosen here.
  t.step([&] {
    const bool yes = optAutoRunSoundYes->Value();
    const bool written = modINIMod::UpdateINI(QStringLiteral("SOUND"), QStringLiteral("AUTORUNSOUND"), QStringLiteral("No"), global,
                                              [yes](const QString& stored) -> std::optional<QString> {
                                                if (stored == u"No" && !yes) return std::nullopt;
                                                return TrueOrFalse(yes);
                                              });
    if (!written) {
      bSaveFailed = true;
      throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Could not save AUTORUNSOUND of [SOUND] in ") + global);
    }
  });
}

void frmConfig::cmdSongSettingsAutoDest_Click() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("cmdSongSettingsAutoDest_Click")};
  const QString settings = frame::ProfileSettingsFile();
  const QString before = txtSongSettingsAutoPath->Text();
  QString start, answer;
  t.step([&] { start = modINIMod::ReadINI(QStringLiteral("BROWSEPATHS"), QStringLiteral("LASTBROWSETO"), Home(), settings); });
  t.step([&] {
    answer = modBrowseForFolder::BrowseForFolder(this, start, QStringLiteral("Select Folder.  Folders are recursive"), 0);
  });
  t.step([&] { txtSongSettingsAutoPath->setText(answer); });
  t.step([&] { modINIMod::WriteINI(QStringLiteral("BROWSEPATHS"), QStringLiteral("LASTBROWSETO"), answer, settings); });
  if (answer.isEmpty()) {
    txtSongSettingsAutoPath->setText(before);
    return;
  }
  // The organiser moves to the new root at once, saved or not.
  t.step([&] { modVariables::sOrganizePath = answer.endsWith('/') ? answer.chopped(1) : answer; });
}

}  // namespace player::settings
