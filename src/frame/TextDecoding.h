// Reading the text files the programs share: written as UTF-8 without a BOM,
// while files from the original platform are Windows-1252.
#pragma once
#include <QByteArray>
#include <QString>

namespace frame {

// The text of `bytes`: UTF-8 (a leading BOM dropped) when they are valid
// UTF-8, otherwise Windows-1252.
QString DecodeText(const QByteArray& bytes);

// Windows-1252 text of `bytes` (the five unassigned bytes map to the C1
// control characters, as the platform's own conversion does).
QString DecodeWindows1252(const QByteArray& bytes);

}  // namespace frame
