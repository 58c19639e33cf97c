#include "player/decks/SongOpening.h"

#include <QFileInfo>
#include <cmath>

namespace player::decks {

bool IsSongFile(const QString& sFile) {
  if (sFile.isEmpty()) return false;
  const QFileInfo info(sFile);
  return info.isFile() && !info.isHidden();
}

qint16 WholeSeconds(double milliseconds) { return static_cast<qint16>(std::nearbyint(milliseconds / 1000)); }

}  // namespace player::decks
