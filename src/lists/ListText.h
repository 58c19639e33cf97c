// A value written into a line of a list file has TAB, CR and LF replaced by
// a space, so that no tag can split a row or move text into another column
// (the Filename column is what other code deletes and moves). U+FEFF is
// written as a space too: at a file's start it would read as a byte-order mark.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace lists {

// `value` with every TAB, CR, LF and U+FEFF replaced by a space.
QString LineSafe(QString value);

// Writes the bytes of LineSafe(value).toUtf8() at `out`, which has room
// for 3 bytes a unit, without making either; returns the end of what it
// wrote. A lone surrogate becomes '?', as QString::toUtf8 makes it.
char* WriteLineSafeUtf8(char* out, QStringView value);

// Appends those bytes to `utf8`.
void AppendLineSafeUtf8(QByteArray& utf8, QStringView value);

}  // namespace lists
