/*
 * Registers the ticker's pictures with the picture table: four looks under imgTimerPics and the
 * question box's one card under kQuestionBox's name.
 */
#include "player/ticker/TickerPictures.h"

#include "platform/pictures/PictureTable.h"

namespace player::ticker {

void RegisterTickerPictures() {
  std::vector<pictures::PictureRow> rows;
  for (int look = 0; look < 4; ++look) {
    pictures::PictureRow row = pictures::Face(13 + look, {452, 99}, pictures::Symbol::Ticker,
                                              look == 0 ? QStringLiteral("Velmora") : QString());
    // Value keeps the look number, 0 to 3, while the face number runs from 13.
    row.Value = look;
    rows.push_back(row);
  }
  pictures::AddRows(QStringLiteral("imgTimerPics"), rows);
  pictures::AddRows(QString::fromLatin1(kQuestionBox), {pictures::Face(1, {273, 124}, pictures::Symbol::QuestionBox)});
}

}  // namespace player::ticker
