// Tag text is one byte a character in Windows-1252, the ANSI code page of the
// platform the tags were written on.
#pragma once
#include <QByteArray>
#include <QString>

namespace songs {

// The Windows-1252 bytes of `text`; a character the code page lacks becomes "?".
QByteArray EncodeWindows1252(const QString& text);

// The text of Windows-1252 `bytes` (see frame::DecodeWindows1252).
QString DecodeWindows1252(const QByteArray& bytes);

}  // namespace songs
