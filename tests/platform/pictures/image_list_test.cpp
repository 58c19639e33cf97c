/*
 * Registers picture rows under list names with AddRows and AddTimerDigits, then reads them back
 * through ImageList and Picture. Lists are looked up by name and numbered from 1. An out-of-range
 * number throws VbError with kErrIndexOutOfBounds, while an unregistered name gives an empty list.
 * A Picture's pixmap is drawn on first use and reused until AddRows replaces its row. ContactSheet
 * lays a list's pictures out on one image, which the last test saves to a folder.
 */
#include <QDir>

#include "platform/VbError.h"
#include "platform/pictures/ContactSheet.h"
#include "platform/pictures/ImageList.h"
#include "platform/pictures/PictureArt.h"
#include "platform/pictures/PictureTable.h"
#include "platform/pictures/StandardPictures.h"
#include "support/VelmoraTest.h"

namespace {

using namespace pictures;

// A few rows of each kind, as an area would register them.
void addSampleTables() {
  // Rows 1 to 19 are 66 by 38 button faces, and a trailing true gives the pressed look of the row
  // before. Rows 20 and 21 are a lamp off and on, and 22 to 24 are the same knob at positions 0, 2
  // and 4 of 5.
  const QSize button(66, 38);
  AddRows("sampleButtons",
          {Face(1, button, Symbol::Play), Face(2, button, Symbol::Play, {}, true),
           Face(3, button, Symbol::Pause), Face(4, button, Symbol::Cue, "CUE"),
           Face(5, button, Symbol::Stop), Face(6, button, Symbol::Headphones, {}, true),
           Face(7, button, Symbol::Loop), Face(8, button, Symbol::Eject),
           Face(9, button, Symbol::Power), Face(10, button, Symbol::Record),
           Face(11, button, Symbol::ArrowUp), Face(12, button, Symbol::ArrowDown),
           Face(13, button, Symbol::ArrowLeft), Face(14, button, Symbol::ArrowRight),
           Face(15, button, Symbol::Plus), Face(16, button, Symbol::Minus),
           Face(17, button, Symbol::None, "AUTO DJ"), Face(18, button, Symbol::None, "AUTO DJ", true),
           Face(19, button, Symbol::None, "Save Playlist As Something Long"),
           Lamp(20, {20, 20}, false), Lamp(21, {20, 20}, true),
           Knob(22, {40, 40}, 0, 5), Knob(23, {40, 40}, 2, 5), Knob(24, {40, 40}, 4, 5)});
}

// Pixels of the LED colour in a picture.
int litPixels(const Picture& picture) {
  const QImage image = picture.Pixmap().toImage();
  int lit = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) lit += image.pixelColor(x, y).blue() > 200;
  return lit;
}

class ImageListTest : public testing_support::VelmoraTest {};

TEST_F(ImageListTest, NumberedFromOneAndOutOfRangeFailsCleanly) {
  AddTimerDigits();
  const ImageList imgTimerPics("imgTimerPics");
  // Digits 0 to 9 are pictures 1 to 10, picture 11 is narrower at 9 pixels wide, and picture 12 is
  // the blank digit.
  EXPECT_GE(imgTimerPics.Count(), 12);
  EXPECT_EQ(imgTimerPics.ListImages(1).Picture.Number(), 1);
  EXPECT_EQ(imgTimerPics.ListImages(1).Picture.Size(), QSize(16, 21));
  EXPECT_EQ(imgTimerPics.ListImages(11).Picture.Size(), QSize(9, 21));
  // Numbering starts at 1, so 0, -1 and one past Count are all out of range.
  for (int bad : {0, -1, imgTimerPics.Count() + 1}) {
    try {
      imgTimerPics.ListImages(bad);
      ADD_FAILURE() << bad << " gave a picture";
    } catch (const platform::VbError& e) {
      EXPECT_EQ(e.Number, kErrIndexOutOfBounds);
    }
  }
  // An unknown name builds an empty list without throwing; only reading from it fails.
  const ImageList unknown("imgNobodyRegistered");
  EXPECT_EQ(unknown.Count(), 0);
  EXPECT_THROW(unknown.ListImages(1), platform::VbError);
}

TEST_F(ImageListTest, PicturesCompareByListAndNumber) {
  addSampleTables();
  AddTimerDigits();
  const ImageList buttons("sampleButtons"), digits("imgTimerPics");
  // Two pictures are equal when their list name and number match, however they were made. A number
  // with no row gives a null pixmap.
  EXPECT_EQ(buttons.ListImages(2).Picture, Picture("sampleButtons", 2));
  EXPECT_NE(buttons.ListImages(2).Picture, buttons.ListImages(1).Picture);
  EXPECT_NE(buttons.ListImages(2).Picture, digits.ListImages(2).Picture);
  EXPECT_TRUE(Picture().IsEmpty());
  EXPECT_TRUE(Picture().Pixmap().isNull());
  EXPECT_TRUE(Picture("sampleButtons", 99).Pixmap().isNull());
}

TEST_F(ImageListTest, PicturesAreDrawnOnceAndRedrawnWhenTheirRowChanges) {
  addSampleTables();
  const Picture play("sampleButtons", 1);
  // The same cacheKey on a second call shows the pixmap is drawn once and then reused.
  const qint64 first = play.Pixmap().cacheKey();
  EXPECT_EQ(play.Pixmap().cacheKey(), first);
  EXPECT_EQ(play.Pixmap().size(), QSize(66, 38));
  // Replacing row 1 with a smaller face makes the same Picture draw again at the new size.
  AddRows("sampleButtons", {Face(1, {33, 19}, Symbol::Play)});
  EXPECT_NE(play.Pixmap().cacheKey(), first);
  EXPECT_EQ(play.Size(), QSize(33, 19));
}

TEST_F(ImageListTest, LedDigitsLightTheirSegments) {
  AddTimerDigits();
  const ImageList imgTimerPics("imgTimerPics");
  // Digit d is picture d + 1.
  auto lit = [&](int digit) { return litPixels(imgTimerPics.ListImages(digit + 1).Picture); };
  EXPECT_EQ(litPixels(imgTimerPics.ListImages(12).Picture), 0) << "the blank digit";
  EXPECT_GT(lit(1), 0);
  EXPECT_GT(lit(8), lit(0));  // 8 adds the middle segment
  EXPECT_GT(lit(0), lit(7));
  EXPECT_GT(lit(7), lit(1));
  QSet<QByteArray> distinct;
  for (int digit = 0; digit <= 9; ++digit) {
    const QImage image = imgTimerPics.ListImages(digit + 1).Picture.Pixmap().toImage();
    // The raw pixel bytes of each digit go into a set, so ten entries mean no two digits look
    // alike.
    distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(distinct.size(), 10);
}

TEST_F(ImageListTest, PressedLooksDifferAndKnobPositionsTurn) {
  addSampleTables();
  auto image = [](int n) { return Picture("sampleButtons", n).Pixmap().toImage(); };
  EXPECT_NE(image(1), image(2));    // play, pressed play
  EXPECT_NE(image(17), image(18));  // caption, pressed caption
  EXPECT_NE(image(22), image(23));
  EXPECT_NE(image(23), image(24));
  EXPECT_NE(image(20), image(21));
}

TEST_F(ImageListTest, ASampleSheetShowsEveryPicture) {
  addSampleTables();
  AddTimerDigits();
  const QImage sheet = ContactSheet("sampleButtons", 6);
  ASSERT_FALSE(sheet.isNull());
  // With 6 as the second argument, the sheet is at least as wide as six 66-pixel faces side by
  // side.
  EXPECT_GE(sheet.width(), 6 * 66);
  EXPECT_TRUE(ContactSheet("imgNobodyRegistered").isNull());
  // VELMORA_PICTURE_SHEETS names a folder to keep the sheets in, for a look.
  const QByteArray keep = qgetenv("VELMORA_PICTURE_SHEETS");
  // Without the variable the sheets go to TempFolder. A folder that is given gets a trailing
  // slash, so file names can be appended.
  const QString folder = keep.isEmpty() ? TempFolder() : QString::fromLocal8Bit(keep) + "/";
  QDir().mkpath(folder);
  EXPECT_TRUE(sheet.save(folder + "sampleButtons.png"));
  EXPECT_TRUE(ContactSheet("imgTimerPics", 12).save(folder + "imgTimerPics.png"));
}

}  // namespace
