/*
 * Checks how PictureBox and Label draw and size themselves. An auto-sized box takes its picture's
 * size in twips, and drawing with Cls, FillRect and Print shows on the box even while it is
 * hidden. Text is measured with the font's metrics times 15. An auto-sized Label grows to hold its
 * caption, wrapped or not, down to the last pixel of its last line, which LowestInkRow measures.
 */
#include <QFontMetrics>

#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/pictures/ImageList.h"
#include "platform/pictures/PictureTable.h"
#include "platform/pictures/StandardPictures.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

class PictureBoxTest : public testing_support::VelmoraTest {};

TEST_F(PictureBoxTest, ShowsItsPictureAndAutoSizesToIt) {
  pictures::AddTimerDigits();
  const pictures::ImageList imgTimerPics(QStringLiteral("imgTimerPics"));
  PictureBox digit;
  digit.setAutoSize(true);
  digit.setPicture(imgTimerPics.ListImages(9).Picture);  // the digit 8
  // The digit picture is 16 by 21 pixels, so its size in twips is 240 by 315.
  EXPECT_DOUBLE_EQ(digit.Width(), 16 * 15);
  EXPECT_DOUBLE_EQ(digit.Height(), 21 * 15);
  EXPECT_TRUE(digit.Picture() == imgTimerPics.ListImages(9).Picture);
  EXPECT_FALSE(digit.Picture() == imgTimerPics.ListImages(1).Picture);
  // The expected image is converted to the snapshot's format, so the comparison is of pixels
  // rather than of formats.
  EXPECT_EQ(digit.Snapshot(), imgTimerPics.ListImages(9).Picture.Pixmap().toImage().convertToFormat(digit.Snapshot().format()));
}

TEST_F(PictureBoxTest, DrawsABarEvenWhileHidden) {
  // The stand-by window's bars are drawn whether it shows or not.
  PictureBox bar;
  bar.Move(0, 0, 1500, 300);  // 100 x 20 pixels
  bar.Cls();
  // The bar is 100 pixels wide, so its left half ends at pixel 50: pixel 10 is blue and pixel 90
  // takes the second colour.
  bar.FillRect(0, 0, bar.ScaleWidth() / 2, bar.ScaleHeight(), vbBlue);
  bar.FillRect(bar.ScaleWidth() / 2, 0, bar.ScaleWidth(), bar.ScaleHeight(), RGB(192, 255, 255));
  bar.Refresh();
  const QImage shown = bar.Snapshot();
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(90, 10), QColor(192, 255, 255));
  bar.Cls();
  EXPECT_EQ(bar.Snapshot().pixelColor(10, 10), ToQColor(bar.BackColor()));
}

TEST_F(PictureBoxTest, PrintsMeasuredTextAtTheCurrentPosition) {
  PictureBox bar;
  bar.Move(0, 0, 3000, 600);
  bar.setFont("Arial", 10, false);
  EXPECT_EQ(bar.font().family(), "Liberation Sans");
  const QFontMetricsF metrics(bar.font());
  EXPECT_DOUBLE_EQ(bar.TextWidth("50.0%"), metrics.horizontalAdvance("50.0%") * 15);
  EXPECT_DOUBLE_EQ(bar.TextHeight("50.0%"), metrics.height() * 15);
  bar.setBackColor(vbBlack);
  bar.setForeColor(vbWhite);
  bar.Cls();
  bar.CurrentX = 30;
  bar.Print("8");
  // Print moves CurrentY down by the height of the printed text.
  EXPECT_DOUBLE_EQ(bar.CurrentY, bar.TextHeight("8"));
  const QImage shown = bar.Snapshot();
  int lit = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) lit += shown.pixelColor(x, y).lightness() > 128;
  EXPECT_GT(lit, 5);
}

TEST_F(PictureBoxTest, LabelsShowPlainTextAndSizeToIt) {
  Label title;
  title.setFont("Trebuchet MS", 12, true);
  title.setAutoSize(true);
  title.setCaption("<b>Artist</b> & Title");
  const QFontMetrics metrics(title.font());
  // The caption is shown as plain text, so the width is measured from its markup characters as
  // they stand.
  EXPECT_DOUBLE_EQ(title.Width(), metrics.horizontalAdvance("<b>Artist</b> & Title") * 15);
  EXPECT_DOUBLE_EQ(title.Height(), metrics.height() * 15);
  EXPECT_EQ(title.FontName(), "Trebuchet MS");

  title.setAutoSize(false);
  title.setWordWrap(true);
  title.Move(0, 0, 900, 300);
  // With WordWrap on, AutoSize keeps the 900-twip width and grows the height instead.
  title.setAutoSize(true);
  EXPECT_DOUBLE_EQ(title.Width(), 900);
  EXPECT_GT(title.Height(), metrics.height() * 15) << "wrapped onto more lines";
}

// The lowest pixel row of `label` that holds ink, drawn at its width with
// room to spare below.
int LowestInkRow(const Label& label, int width) {
  Label roomy;
  roomy.setFont(label.FontName(), label.FontSize(), label.FontBold());
  roomy.setForeColor(vbWhite);
  roomy.setBackColor(vbBlack);
  roomy.setWordWrap(label.WordWrap());
  roomy.setCaption(label.Caption());
  // A 1000-pixel height leaves room below the last line, so ink that the sized label would cut off
  // is still drawn here.
  roomy.resize(width, 1000);
  const QImage drawn = roomy.grab().toImage();
  // Scans from the bottom row upward and returns the first row with a pixel whose red exceeds 64,
  // or -1 when nothing is drawn.
  for (int y = drawn.height() - 1; y >= 0; --y)
    for (int x = 0; x < drawn.width(); ++x)
      if (qRed(drawn.pixel(x, y)) > 64) return y;
  return -1;
}

// A caption of several lines, in the fonts and sizes whose lines stand
// further apart than their font's height: the sized label holds every line
// down to its last pixel.
TEST_F(PictureBoxTest, AnAutoSizedLabelHoldsItsLastLineWhole) {
  const struct {
    const char* font;
    double points;
  } fonts[] = {{"Trebuchet MS", 9.75}, {"Trebuchet MS", 11.25}, {"Trebuchet MS", 14.25}, {"Arial", 8},
               {"Arial", 11.25},      {"Arial", 12},          {"Tahoma", 8}};
  for (const auto& f : fonts) {
    for (bool wrap : {false, true}) {
      SCOPED_TRACE(QString("%1 %2 %3").arg(f.font).arg(f.points).arg(wrap ? "wrapped" : "").toStdString());
      Label message;
      message.setFont(f.font, f.points, true);
      message.setWordWrap(wrap);
      message.Move(0, 0, 6000, 300);
      message.setAutoSize(true);
      message.setCaption("Invalid Sample Rate! Velmora only supports\r44100\r\nThe current song is: 48000 gjpqy");
      // The lowest ink row must fall inside the label's own height in pixels.
      EXPECT_LT(LowestInkRow(message, message.width()), message.height());
    }
  }
}

}  // namespace
