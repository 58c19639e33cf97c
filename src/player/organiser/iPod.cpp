#include "player/organiser/iPod.h"

#include <QDir>

#include "platform/ProgramState.h"

namespace iPod {

QString sIPodDrive;

namespace {
const bool registered = platform::OnResetProgramState([] { sIPodDrive.clear(); });
}  // namespace

bool OnTheIPod(const QString& path) {
  if (sIPodDrive.isEmpty()) return false;
  const QString drive = QDir::cleanPath(sIPodDrive);
  return path == drive || path.startsWith(drive + QLatin1Char('/'));
}

}  // namespace iPod

namespace player::organiser {

void AddiPodRefresh(frmPlayer&) {}

}  // namespace player::organiser
