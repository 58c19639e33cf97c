// A song list of the real window reached as the DJ reaches it: clicks on
// its rows and on its column headers, where they are shown.
#pragma once
#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

#include "platform/listview/ListView.h"

namespace player_test {

// Where row `row` (from 1) of the list is shown, once pending layout ran.
inline QRect RowRect(controls::ListView& list, int row) {
  QCoreApplication::processEvents();
  return list.View()->visualRect(list.View()->model()->index(row - 1, 1));
}

// A left click on row `row` of the list.
inline void ClickRow(controls::ListView& list, int row) {
  QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, {}, RowRect(list, row).center());
}

// A click on the header of column `column` (from 1).
inline void ClickHeader(controls::ListView& list, int column) {
  QHeaderView* header = list.View()->header();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2,
                           header->height() / 2));
}

}  // namespace player_test
