/*
 * Draws what a deck shows of its song: LED time groups through the shared digit drawer, the
 * progress bar on this window and on the stand-by window, and the two title boxes laid out from
 * one caption.
 */
#include "player/decks/DeckDisplays.h"

#include <algorithm>

#include "frame/utilities/modProgressBar.h"
#include "player/decks/Deck.h"
#include "player/displays/LedDigits.h"
#include "player/ticker/TickerTickSteps.h"
#include "player/window/frmPlayer.h"

namespace player::decks {

namespace {
// The five digit boxes of the LED group that starts at picDigit `first`.
displays::TimeBoxes Group(frmPlayer& frm, int first) {
  // Skips first + 2, the colon picture, which keeps its image; for the group at 6 the digits drawn
  // are 6, 7, 9, 10 and 11.
  return {&frm.picDigit(first), &frm.picDigit(first + 1), &frm.picDigit(first + 3), &frm.picDigit(first + 4),
          &frm.picDigit(first + 5)};
}
}  // namespace

void ShowTime(frmPlayer& frm, int first, double seconds) {
  // A deck's times count from the song's start: nothing before it shows.
  displays::DrawTimeText(frm, Group(frm, first), displays::LedTimeText(std::max(seconds, 0.0)));
}

void ShowZeroTime(frmPlayer& frm, int first) { displays::DrawTimeText(frm, Group(frm, first), displays::LedTimeText(0)); }

void DrawSongProgress(frmPlayer& frm, int index, long minimum, long maximum, long value) {
  DrawMainSongProgress(frm, index, minimum, maximum, value);
  ticker::DrawStandbyProgress(index, minimum, maximum, value);
}

void DrawMainSongProgress(frmPlayer& frm, int index, long minimum, long maximum, long value) {
  modProgressBar::DrawProgressBar(frm.picSongProgress(index), minimum, maximum, value, false, 0xFFFFFF, 0xFF0000,
                                  0xFFFF80, 2, false);
}

QString TitleLine(const QString& title, const QString& artist, const QString& genre) {
  const QString separator = QStringLiteral("    -    ");
  // For example "A", "B", "C" gives "A    -    B    -    C"; an empty artist leaves two separators
  // side by side.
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
  // The caption and AutoSize are set first so that the label's width already fits the text when
  // the box takes it.
  box1.setWidth(label1.Width());
  box1.setLeft(0);
  box2.setLeft(box1.Width() + 350);
  // The second label copies the first's caption, so both boxes carry the same text at the same
  // width.
  label2.setCaption(label1.Caption());
  label2.setAutoSize(true);
  box2.setWidth(label2.Width());
}

}  // namespace player::decks
