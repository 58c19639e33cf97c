// A value written into a line of a list file has TAB, CR and LF replaced by
// a space, so that no tag can split a row or move text into another column
// (the Filename column is what other code deletes and moves).
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace lists {

// `value` with every TAB, CR and LF replaced by a space.
QString LineSafe(QString value);

// Appends LineSafe(value).toUtf8() to `utf8` without making either: a lone
// surrogate becomes '?', as QString::toUtf8 makes it.
void AppendLineSafeUtf8(QByteArray& utf8, QStringView value);

}  // namespace lists
