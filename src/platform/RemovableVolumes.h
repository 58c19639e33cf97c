// The mounted removable volumes (USB sticks, music players), by their
// mount folders in the order of the system's mount table. Tests put their
// own folders in place of the machine's.
#pragma once
#include <QStringList>
#include <functional>

namespace platform {

QStringList RemovableVolumes();

// Replaces the machine's volumes by `volumes` (nothing: the machine's again).
void SetRemovableVolumes(std::function<QStringList()> volumes);

}  // namespace platform
