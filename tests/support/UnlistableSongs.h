// Song files no list can name or the player can open, as a music folder
// may hold them: names that are not UTF-8 or hold a TAB, CR or LF, a folder
// named so, a link to /proc/self/mem, a link to nothing and a FIFO. Every
// scan leaves them out and logs each.
#pragma once
#include <QString>
#include <QStringList>

namespace testing_support {

// Makes them in `folder` (ending in "/"); the paths a log names them by,
// their odd bytes escaped.
QStringList MakeUnlistableSongs(const QString& folder);

}  // namespace testing_support
