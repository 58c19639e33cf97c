// The location-profile window's right-click error-method menu and its
// Backup Profiles button.
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "frame/INI.h"
#include "frame/Trap.h"
#include "frame/frmMenu.h"
#include "frame/startup/StartupVariables.h"
#include "platform/Dialogs.h"
#include "player/profiles/ProfileRoot.h"
#include "player/profiles/frmBackupProfiles.h"
#include "player/profiles/frmLocationProfile.h"

using platform::dialogs;

void frmLocationProfile::lstvwProfiles_MouseDown(int Button, int, float, float) {
  if (Button != controls::vbRightButton) return;
  frame::Trap t{QStringLiteral("frmLocationProfile"), QStringLiteral("lstvwProfiles_MouseDown")};
  const auto selected = selectedProfile();
  if (!selected) return;
  const std::optional<QString> folder = profiles::ProfileFolder(modVariables::sProfileRoot, selected->second);
  if (!folder) return;
  t.step([&] {
    if (!QFileInfo::exists(*folder)) QDir().mkdir(*folder);
  });
  QString method;
  t.step([&] {
    method = modINIMod::ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("ERROR_METHOD"),
                                QStringLiteral("LOGANDNOTIFY"), *folder + QStringLiteral("/config/options/settings.ini"));
  });
  if (t.left()) return;
  if (!menu_)
    menu_ = std::make_unique<frmMenu>([this] {
      const auto now = selectedProfile();
      return frmMenu::Profile{modVariables::sProfileRoot, now ? now->second : QString()};
    });
  // Only the stored words tick an item; any other leaves the ticks as the
  // last pop-up left them.
  for (const char* known : {"LOGANDNOTIFY", "JUSTLOG", "JUSTNOTIFY", "DONTTELLME"})
    if (method == QLatin1String(known)) menu_->CheckMethod(method);
  menu_->mnu_frmLocationProfile.exec(QCursor::pos());
}

namespace {

// Whether `path` is `folder` itself or lies inside it. Links are followed:
// a link that leads into the folder is inside it.
bool IsInside(const QString& path, const QString& folder) {
  auto real = [](const QString& at) {
    const QFileInfo info(at);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
  };
  const QString p = real(path);
  const QString f = real(folder);
  return p == f || p.startsWith(f + '/');
}

}  // namespace

void frmLocationProfile::picBackup_Click() {
  const QString root = modVariables::sProfileRoot;
  if (root.trimmed().isEmpty()) {
    dialogs().MsgBox(QStringLiteral("No profile location set!"), platform::vbCritical, QStringLiteral("Error"));
    return;
  }
  // As its title offers, the picker makes a typed folder that is not there.
  QString target = dialogs().BrowseForFolder(QStringLiteral("Select or create a folder"),
                                             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                             platform::FolderChoice::ExistingOrMade,
                                             QStringLiteral("Select where you want to save a backup of your profiles."));
  if (target.endsWith('/') && target.size() > 1) target.chop(1);
  if (target.size() < 2) return;
  // Ready means the folder exists and can take the files.
  if (!profiles::IsDriveReady(target)) {
    dialogs().MsgBox(QStringLiteral("The path you selected is not correct!"), platform::vbCritical,
                     QStringLiteral("Error"));
    return;
  }
  // A backup inside the root would copy into itself, the next backup the
  // backup too.
  if (IsInside(target, root)) {
    dialogs().MsgBox(QStringLiteral("You cannot select a folder inside the profile location as backup location!"),
                     platform::vbCritical, QStringLiteral("Error"));
    return;
  }
  const int answer = dialogs().MsgBox(QStringLiteral("This will begin backup\n\nFrom: \t") + root +
                                          QStringLiteral("\nTo: \t") + target + '/',
                                      platform::vbOKCancel, QStringLiteral("Begin backup?"));
  if (answer != platform::vbOK) return;
  frmBackupProfiles backup(this);
  backup.sProfilePath = root;
  backup.sSavePath = target;
  backup.ShowModal();
}
