// Opening a file that came from outside (a song in a music folder) without
// ever waiting for it. A FIFO put where a song was makes a plain open wait
// until some program writes to it, and the program that opened it with it:
// here the open never waits, and only a regular file is opened.
#pragma once
#include <QFile>
#include <QString>

namespace platform {

// The descriptor of the regular file at `path`, opened with `access`
// (O_RDONLY, ...) and still non-blocking, its size in `size`; -1 when it
// cannot be opened or is no regular file, with errno saying why (EINVAL for
// no regular file).
int OpenRegularDescriptor(const QString& path, int access, qint64& size);

// Opens the regular file at `path` in `file` with `mode` (ReadOnly,
// ReadWrite, or WriteOnly | Append, which makes the file when there is none);
// false, and `file` closed, when it cannot be opened or is no regular file (a
// FIFO, a device, a socket, a folder), with errno saying why (EINVAL for no
// regular file).
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

}  // namespace platform
