// Reading the text files the programs share: written as UTF-8 without a BOM,
// while files from the original platform are Windows-1252.
#pragma once
#include <QByteArray>
#include <QString>

namespace frame {

// The text of `bytes`, a leading UTF-8 BOM dropped. Each line (up to and
// with its "\n") is read as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise, so a file that gained one line from the original
// platform keeps every UTF-8 line as it was. Bytes that begin with a UTF-16
// byte-order mark (an editor's "Unicode" save) are read as UTF-16 in its
// byte order, so that such a file is not taken for Windows-1252 garbage
// and written back as such.
QString DecodeText(const QByteArray& bytes);

// Windows-1252 text of `bytes` (the five unassigned bytes map to the C1
// control characters, as the platform's own conversion does).
QString DecodeWindows1252(const QByteArray& bytes);

}  // namespace frame
