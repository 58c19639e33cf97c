// Reading whole list files and making their folders. Failures are thrown as
// platform::VbError for the caller's trap. Lists are written through
// frame::FileReplacement, which keeps the old file when a save fails.
#pragma once
#include <QByteArray>
#include <QString>

namespace lists {

// The whole file in one read.
QByteArray ReadWholeFile(const QString& path);

// Makes `folder` and every missing folder above it, so that lists held in
// memory are still written after the profile folder was removed while the
// program ran.
void MakeFolder(const QString& folder);

}  // namespace lists
