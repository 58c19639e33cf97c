#include "player/organiser/ReadFullFile.h"

#include <QFileInfo>

#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "lists/ListFileIO.h"

namespace player::organiser {

QString ReadFullFile(const QString& FileName) {
  // Only a regular file is read: a FIFO or a device would never end.
  if (!QFileInfo(FileName).isFile()) return {};
  QString text;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ReadFullFile")};
  t.step([&] { text = frame::DecodeText(lists::ReadWholeFile(FileName)); });
  return text;
}

}  // namespace player::organiser
