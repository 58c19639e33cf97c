// Every picture of a list side by side on one sheet, with its number, for
// judging the look of a table at a glance.
#pragma once
#include <QImage>
#include <QString>

namespace pictures {

// The sheet of `list`, `columns` pictures a row; a null image for a list
// without pictures.
QImage ContactSheet(const QString& list, int columns = 8);

}  // namespace pictures
