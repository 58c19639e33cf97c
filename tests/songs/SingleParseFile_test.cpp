// Refilling one row's tag cells from its song file.
#include <QTimer>

#include "SongTest.h"
#include "frame/ErrorReporter.h"
#include "platform/listview/ListView.h"
#include "songs/SingleParseFile.h"

namespace songs_test {
namespace {

using songs::SingleParseFile;

class SingleParseFileTest : public SongTest {
 protected:
  // A list with `headers`, one row per path, every other cell "old".
  void Fill(const QStringList& headers, const QStringList& paths) {
    for (const QString& header : headers) lvw.ColumnHeaders.Add(header, 1000);
    const int filename = headers.indexOf("Filename");
    for (const QString& path : paths) {
      controls::ListItem item = lvw.ListItems.Add("old");
      for (int cell = 1; cell < headers.size(); ++cell) item.setSubItems(cell, cell == filename ? path : "old");
    }
  }
  QStringList Row(int row) {
    QStringList cells{lvw.ListItems(row).Text()};
    for (int cell = 1; cell < lvw.ColumnHeaders.Count(); ++cell) cells << lvw.ListItems(row).SubItems(cell);
    return cells;
  }
  controls::ListView lvw;
};

const QStringList kSongList{"Num", "BPM", "Title", "Artist", "Time", "Genre", "Filename"};
const QStringList kWithoutBpm{"Num", "Title", "Artist", "Time", "Genre", "Filename"};

// Each text lands in the column of its own name, in lists with and without
// a BPM column alike.
TEST_F(SingleParseFileTest, FillsTheTagCellsOfEitherLayout) {
  const QString mp3 = Copy("v11.mp3", "Night.MP3");  // capitals are MP3 too
  const QString ogg = Copy("vendor32.ogg");
  const QString untagged = Copy("notag.mp3", "Quiet Drive.mp3");
  for (const QStringList& headers : {kSongList, kWithoutBpm}) {
    lvw.ColumnHeaders.Clear();
    lvw.ListItems.Clear();
    Fill(headers, {mp3, ogg, untagged});
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(SingleParseFile(lvw, row)) << row;
    const bool bpm = headers.contains("BPM");
    auto expected = [&](const QStringList& tags, const QString& path) {
      QStringList cells{"old"};
      if (bpm) cells << "old";
      return cells + tags + QStringList{path};
    };
    EXPECT_EQ(Row(1), expected({"Night Ride", "The Drivers", "00:01.1", "House"}, mp3));
    EXPECT_EQ(Row(2), expected({"Cold Water", "Ines Vale", "N/A", "Trance"}, ogg));
    EXPECT_EQ(Row(3), expected({"Quiet Drive", "", "00:01.1", ""}, untagged));
  }
}

TEST_F(SingleParseFileTest, OtherFilesLeaveTheRowAsItWas) {
  const QString wma = Copy("song.wma");
  const QString noFrame = WriteFile("silence.mp3", QByteArray(3000, '\0'));
  Fill(kSongList, {wma, noFrame});
  const QStringList before = Row(1);
  EXPECT_FALSE(SingleParseFile(lvw, 1));
  EXPECT_EQ(Row(1), before);
  // An MP3 without a frame has no play time to show.
  EXPECT_TRUE(SingleParseFile(lvw, 2));
  EXPECT_EQ(Row(2).mid(2, 4), QStringList({"silence", "", "N/A", ""}));
}

// Window events run before the file is read; a row that no longer holds the
// song afterwards is not written.
TEST_F(SingleParseFileTest, ARowChangedMeanwhileIsLeftAlone) {
  const QString first = Copy("v11.mp3");
  const QString second = Copy("vendor29.ogg");
  Fill(kSongList, {first, second});
  QTimer::singleShot(0, [&] { lvw.ListItems.Remove(1); });
  EXPECT_FALSE(SingleParseFile(lvw, 1));
  ASSERT_EQ(lvw.ListItems.Count(), 1);
  EXPECT_EQ(Row(1), QStringList({"old", "old", "old", "old", "old", "old", second}));
  QTimer::singleShot(0, [&] { lvw.ListItems.Clear(); });
  EXPECT_FALSE(SingleParseFile(lvw, 1));
}

TEST_F(SingleParseFileTest, ARowThatDoesNotExistIsReported) {
  Fill(kSongList, {Copy("v11.mp3")});
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = "JUSTLOG";
  EXPECT_FALSE(SingleParseFile(lvw, 5));
  EXPECT_TRUE(modVariables::sErrorText.contains("SingleParseFile")) << modVariables::sErrorText.toStdString();
  EXPECT_EQ(Row(1)[2], "old");
}

}  // namespace
}  // namespace songs_test
