#include "platform/RemovableVolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace platform {
namespace {

std::function<QStringList()>& Override() {
  static std::function<QStringList()> volumes;
  return volumes;
}

// The kernel's removable flag of the disk a block device (or partition) of
// /dev belongs to.
bool RemovableDevice(const QByteArray& device) {
  if (!device.startsWith("/dev/")) return false;
  QString block = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(QFile::decodeName(device)).fileName())
                      .canonicalFilePath();
  if (block.isEmpty()) return false;
  if (QFileInfo::exists(block + QStringLiteral("/partition"))) block = QFileInfo(block).path();
  QFile flag(block + QStringLiteral("/removable"));
  return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

QStringList MachineVolumes() {
  QStringList folders;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString root = volume.rootPath();
    // The desktop mounts what is plugged in under /media or /run/media.
    const bool hotplugged = root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/"));
    if (hotplugged || RemovableDevice(volume.device())) folders << root;
  }
  return folders;
}

}  // namespace

QStringList RemovableVolumes() { return Override() ? Override()() : MachineVolumes(); }

void SetRemovableVolumes(std::function<QStringList()> volumes) { Override() = std::move(volumes); }

}  // namespace platform
