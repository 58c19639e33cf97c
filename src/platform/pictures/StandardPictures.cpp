/*
 * Builds the twelve timer rows in order, pictures numbered from 1, then hands them to AddRows
 * under one list name.
 */
#include "platform/pictures/StandardPictures.h"

#include "platform/pictures/PictureTable.h"

namespace pictures {

void AddTimerDigits() {
  std::vector<PictureRow> rows;
  for (int digit = 0; digit <= 9; ++digit) rows.push_back(LedDigit(digit + 1, {16, 21}, digit));
  rows.push_back(Face(11, {9, 21}, Symbol::LedColon));
  rows.push_back(LedDigit(12, {16, 21}, -1));
  AddRows(QStringLiteral("imgTimerPics"), rows);
}

}  // namespace pictures
