#include "player/decks/DeckDisplays.h"

#include <algorithm>

#include "frame/TimeFormat.h"
#include "frame/utilities/modProgressBar.h"
#include "player/decks/Deck.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

void ShowTime(frmPlayer& frm, int first, double seconds) {
  // The group has two minute digits: clamp rather than let a third minute
  // digit slide the seconds into the wrong places.
  const QString text = frame::SecondsToTime(std::clamp(seconds, 0.0, 99 * 60 + 59.9));
  const int positions[] = {0, 1, 3, 4, 6};
  const int boxes[] = {0, 1, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    const QChar c = positions[i] < text.size() ? text.at(positions[i]) : QChar('0');
    if (!c.isDigit()) continue;
    frm.picDigit(first + boxes[i]).setPicture(frm.imgTimerPics.ListImages(c.digitValue() + 1).Picture);
  }
}

void ShowZeroTime(frmPlayer& frm, int first) {
  for (int box : {0, 1, 3, 4, 5}) frm.picDigit(first + box).setPicture(frm.imgTimerPics.ListImages(1).Picture);
}

void DrawSongProgress(frmPlayer& frm, int index, long minimum, long maximum, long value) {
  modProgressBar::DrawProgressBar(frm.picSongProgress(index), minimum, maximum, value, false, 0xFFFFFF, 0xFF0000,
                                  0xFFFF80, 2, false);
}

QString TitleLine(const QString& title, const QString& artist, const QString& genre) {
  const QString separator = QStringLiteral("    -    ");
  return title + separator + artist + separator + genre;
}

void LayoutTitle(frmPlayer& frm, int deck, const QString& caption) {
  const Deck d = DeckOf(frm, deck);
  const int first = d.firstTitle();
  controls::Label& label1 = frm.lblPlayerTitle(first);
  controls::Label& label2 = frm.lblPlayerTitle(first + 1);
  controls::PictureBox& box1 = d.picTitleScroll(first);
  controls::PictureBox& box2 = d.picTitleScroll(first + 1);
  label1.setLeft(0);
  label1.setCaption(caption);
  label1.setAutoSize(true);
  box1.setWidth(label1.Width());
  box1.setLeft(0);
  box2.setLeft(box1.Width() + 350);
  label2.setCaption(label1.Caption());
  label2.setAutoSize(true);
  box2.setWidth(label2.Width());
}

}  // namespace player::decks
