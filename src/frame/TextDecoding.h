// Reading the text files the programs share: written as UTF-8 without a BOM,
// while files from the original platform are Windows-1252.
#pragma once
#include <QByteArray>
#include <QString>

namespace frame {

// The text of `bytes`, a leading UTF-8 BOM dropped. Each line (up to and
// with its "\n") is read as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise, so a file that gained one line from the original
// platform keeps every UTF-8 line as it was.
QString DecodeText(const QByteArray& bytes);

// Windows-1252 text of `bytes` (the five unassigned bytes map to the C1
// control characters, as the platform's own conversion does).
QString DecodeWindows1252(const QByteArray& bytes);

}  // namespace frame
