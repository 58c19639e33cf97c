// Reading and replacing whole list files. A save goes to a temporary file in
// the same folder that is renamed over the old one, so a save that cannot
// finish keeps the old file whole. Failures are thrown as platform::VbError
// for the caller's trap.
#pragma once
#include <QByteArray>
#include <QString>

namespace lists {

// The whole file in one read.
QByteArray ReadWholeFile(const QString& path);

// Replaces `path` with `bytes`. The folder must exist; it is not created.
void ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace lists
