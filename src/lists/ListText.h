// A value written into a line of a list file has TAB, CR and LF replaced by
// a space, so that no tag can split a row or move text into another column
// (the Filename column is what other code deletes and moves).
#pragma once
#include <QString>

namespace lists {

// `value` with every TAB, CR and LF replaced by a space.
QString LineSafe(QString value);

}  // namespace lists
