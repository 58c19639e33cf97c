// Reading whole list files and making their folders. Failures are thrown as
// platform::VbError for the caller's trap. Lists are written through
// frame::FileReplacement, which keeps the old file when a save fails.
#pragma once
#include <QByteArray>
#include <QString>

namespace lists {

// The whole file in one read. Anything but a regular file (a FIFO, a
// folder, a device) is refused, without waiting for it.
QByteArray ReadWholeFile(const QString& path);

// Whether nothing at all stands at `path` (a link to nothing included). A
// list whose file is missing starts empty and is written at Power Down; one
// whose path holds something that cannot be read as its file (a FIFO, a
// folder) is a list whose file could not be read, and is left as it is.
bool NothingAt(const QString& path);

// Makes `folder` and every missing folder above it, so that lists held in
// memory are still written after the profile folder was removed while the
// program ran.
void MakeFolder(const QString& folder);

}  // namespace lists
