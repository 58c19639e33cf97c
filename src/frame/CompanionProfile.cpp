/*
 * Stores the companions' profile folder as a root and a name under PROFILE in the global settings
 * file and reads it back checked. It starts a companion there by taking its program lock before
 * pointing the shared base and song paths at it.
 */
#include "frame/CompanionProfile.h"

#include <QDir>

#include "frame/INI.h"
#include "frame/PathNames.h"
#include "frame/ProgramLock.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"

namespace frame {
namespace {

const QString kProfile = QStringLiteral("PROFILE");
const QString kRoot = QStringLiteral("LOCATIONPROFILEROOT");
const QString kName = QStringLiteral("LOCATIONPROFILE");

// Drops at most one trailing slash or backslash, so a name such as "main/" still passes the
// plain-name test.
QString WithoutTrailingSlash(QString text) {
  if (text.endsWith(QChar('/')) || text.endsWith(QChar('\\'))) text.chop(1);
  return text;
}

}  // namespace

std::optional<QString> CompanionProfileFolder() {
  const QString file = GlobalSettingsFile();
  const QString none = QStringLiteral("N/A");
  QString root = modINIMod::ReadINI(kProfile, kRoot, none, file);
  const QString name = WithoutTrailingSlash(modINIMod::ReadINI(kProfile, kName, none, file));
  if (root == none || name == none || !QDir::isAbsolutePath(root) || !IsPlainFolderName(name)) return std::nullopt;
  if (!root.endsWith(QChar('/'))) root += QChar('/');
  return root + name + QChar('/');
}

// Splits at the last slash: "/srv/vlm/main/" gives root "/srv/vlm/" and name "main". With no
// slash, lastIndexOf gives -1, so the root is empty and the whole text is the name.
void SetCompanionProfile(const QString& profileFolder) {
  const QString folder = WithoutTrailingSlash(profileFolder);
  const qsizetype slash = folder.lastIndexOf(QChar('/'));
  const QString file = GlobalSettingsFile();
  modINIMod::WriteINI(kProfile, kRoot, folder.left(slash + 1), file);
  modINIMod::WriteINI(kProfile, kName, folder.mid(slash + 1), file);
}

bool StartCompanion(const QString& program, ProgramLock& lock) {
  const std::optional<QString> profile = CompanionProfileFolder();
  // The paths change only once the lock is held, so a false answer leaves them as they were.
  if (!profile || !lock.Take(ProgramLockFile(*profile, program))) return false;
  modVariables::sBasePath = *profile;
  modVariables::sSongINIPath = *profile + QStringLiteral("config/songs/");
  return true;
}

// Uses sBasePath, so it looks in the profile only after StartCompanion has set that path.
bool PlayerRuns() { return ProgramLock::IsHeld(ProgramLockFile(modVariables::sBasePath, QStringLiteral("velmora-qx"))); }

}  // namespace frame
