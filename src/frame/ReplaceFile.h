// Replacing a file's whole content so that a reader, and the file after a
// failure, is the old file or the new one, never a cut one.
#pragma once
#include <QByteArray>
#include <QString>

namespace frame {

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, keeping the old file's permissions (0644 for a new file). Every
// write and the rename are checked: on failure the old file is untouched,
// the temporary file removed, `why` (when given) says what failed, and the
// result is false.
bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);

}  // namespace frame
