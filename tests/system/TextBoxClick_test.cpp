// A click into a text box on a real desktop: the tag editor's Year and
// Track fields, each holding a number, clicked with the mouse and typed
// over, and the numbers saved into the song's file.
#include "songs/clsMP3.h"
#include "system/DjSet.h"

namespace system_test {
namespace {

// Points inside the tag editor's Year and Track fields, right of their
// text, in pixels from the main window's top left corner.
const QPoint kYearField{395, 226};
const QPoint kTrackField{420, 285};

using TextBoxClickTest = DjSetTest;

TEST_F(TextBoxClickTest, AClickIntoATagFieldSelectsItsNumberForTypingOver) {
  const QString song = player->MakeSong("year.mp3", 20, 440);
  songs::clsMP3 tag;
  tag.SetFilePath(song);
  tag.ReadMP3Info();
  ASSERT_TRUE(tag.SetYear("2002"));
  ASSERT_TRUE(tag.SetTrack("2"));
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  ASSERT_TRUE(SelectRow(1));
  Click(kSongInfoButton);
  ASSERT_TRUE(Logs("PL Code:4", 1));
  Click(kMp3InfoEntry);
  ASSERT_TRUE(Logs("PL Code:43", 1));

  // Typed at the end of "2002" the year would stay, the field full; after
  // "2", the track would read "23".
  Click(kYearField);
  desktop.Keys({"1", "9", "8", "7"});
  Click(kTrackField);
  desktop.Keys({"3", "4", "5"});
  desktop.Keys({"Return"});
  ASSERT_TRUE(Logs("Saved new song info for: " + song, 1));
  ASSERT_TRUE(PowerDown()) << player->Events().join('\n').toStdString();

  songs::clsMP3 saved;
  saved.SetFilePath(song);
  saved.ReadMP3Info();
  EXPECT_EQ(saved.Year().toStdString(), "1987");
  EXPECT_EQ(saved.Track().toStdString(), "34");
}

}  // namespace
}  // namespace system_test
