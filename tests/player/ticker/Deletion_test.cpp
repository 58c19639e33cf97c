// "PERM. DELETE?" answered Yes: the song asked about goes from the disk and
// from every list that shows it, whatever happened to the list in between.
// The question is asked with the Remove button on the list shown.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/Messages.h"
#include "lists/DeleteAction.h"
#include "player/library/SongDeletion.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

class DeletionTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    frm = &Load();
    // The sink collects each message text. TearDown sets it back to null, so the lambda holding
    // `this` does not outlive the fixture.
    frame::SetMessageSink([this](const frame::MessageRow& row) { messages << row.Message; });
    QDir().mkpath(TempFolder());
  }
  void TearDown() override {
    frame::SetMessageSink(nullptr);
    PlayerTest::TearDown();
  }

  // Only the file's existence matters here; its bytes are a fixed short text.
  QString Song(const QString& name) { return WriteFile(TempFolder() + name, "ID3 song bytes"); }
  static void AddRow(controls::ListView& list, const QString& title, const QString& path) {
    // The row's text is its 1-based number. Title goes in sub-item 2, artist in 3, and the path in
    // the list's last column.
    controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    item.setSubItems(2, title);
    item.setSubItems(3, title + " Artist");
    item.setSubItems(list.ColumnHeaders.Count() - 1, path);
  }
  static QStringList Paths(controls::ListView& list) {
    QStringList paths;
    const int column = list.ColumnHeaders.Count() - 1;
    for (int i = 1; i <= list.ListItems.Count(); ++i) paths << list.ListItems(i).SubItems(column);
    return paths;
  }
  static QStringList Numbers(controls::ListView& list) {
    QStringList numbers;
    for (int i = 1; i <= list.ListItems.Count(); ++i) numbers << list.ListItems(i).Text();
    return numbers;
  }
  // The DJ selects `row` of the Library and presses Remove.
  void AskToDelete(int row) {
    player::views::ShowPage(*frm, 1);
    controls::ListView& library = frm->lvwFull();
    library.setSelectedItem(library.ListItems(row));
    // Button 5 is Remove, which asks the question about the selected row.
    ClickButton(*frm, 5);
  }

  player::frmPlayer* frm = nullptr;
  QStringList messages;
};

TEST_F(DeletionTest, YesAfterASortDeletesTheSongAskedAboutAndNoOther) {
  const QString a = Song("a.mp3"), b = Song("b.mp3"), c = Song("c.mp3");
  controls::ListView& library = frm->lvwFull();
  AddRow(library, "Bee", b);
  AddRow(library, "Ay", a);
  AddRow(library, "Cee", c);
  AddRow(frm->lvwDJPlaylist(), "Bee", b);
  AddRow(frm->lvwDJPlaylist(), "Cee", c);
  AddRow(frm->lvwDJPlaylist(), "Bee", b);
  // b is put into both song sets, so the test can check that the delete takes it out of each.
  frm->sWatchFldrTotal.add(b);
  frm->sMostPlayedTotal.add(b);

  AskToDelete(1);  // "Bee"
  ASSERT_TRUE(frm->picPLMenu()(101).Visible());
  EXPECT_TRUE(frm->lblPlaylistInfo()(11).Caption().startsWith("PERM. DELETE?\r\nBee\r\nBee Artist"));
  // The list is sorted by title while the question stands: "Ay" is row 1 now.
  library.setSortKey(2);
  library.setSortOrder(controls::lvwAscending);
  // Switching sorting on and then off sorts the list once by title, then leaves it as it is, with
  // "Ay" now in row 1.
  library.setSorted(true);
  library.setSorted(false);
  ASSERT_EQ(library.ListItems(1).SubItems(6), a);

  // Button 102 is Yes. b is deleted even though row 1 now holds a, so the delete follows the song
  // asked about, not the row number.
  ClickButton(*frm, 102);
  EXPECT_FALSE(QFile::exists(b));
  EXPECT_TRUE(QFile::exists(a));
  EXPECT_TRUE(QFile::exists(c));
  EXPECT_FALSE(Paths(library).contains(b));
  EXPECT_EQ(library.ListItems.Count(), 2);
  // Both "Bee" rows leave the playlist, and "Cee" is renumbered from 2 to 1.
  EXPECT_EQ(Paths(frm->lvwDJPlaylist()), QStringList({c}));
  EXPECT_EQ(Numbers(frm->lvwDJPlaylist()), QStringList({"1"}));
  EXPECT_FALSE(frm->sWatchFldrTotal.contains(b));
  EXPECT_FALSE(frm->sMostPlayedTotal.contains(b));
  EXPECT_TRUE(messages.contains("File Deleted!"));
  EXPECT_FALSE(frm->picPLMenu()(101).Visible());
  EXPECT_EQ(frm->lblPlaylistInfo()(12).Caption(), "none");
}

TEST_F(DeletionTest, ASongThatLeftItsListMeanwhileIsNotDeleted) {
  const QString a = Song("a.mp3"), b = Song("b.mp3");
  AddRow(frm->lvwFull(), "Ay", a);
  AddRow(frm->lvwFull(), "Bee", b);
  AskToDelete(2);
  // Once the asked-about song is no longer in the list, Yes deletes nothing, not even the song now
  // at its old place, and the box still closes.
  frm->lvwFull().ListItems.Remove(2);  // a reload took the song away
  ClickButton(*frm, 102);
  EXPECT_TRUE(QFile::exists(a));
  EXPECT_TRUE(QFile::exists(b));
  EXPECT_FALSE(frm->picPLMenu()(101).Visible());
}

// The path goes to the file system as it is: no shell, no pattern, a link
// is not followed, a folder is never deleted.
TEST_F(DeletionTest, OnlyTheOneRegularFileIsDeleted) {
  const QString star = Song("*.mp3"), other = Song("x.mp3");
  const QString quote = Song("it's $(touch pwned).mp3");
  const QString target = Song("target.mp3");
  const QString link = TempFolder() + "link.mp3";
  ASSERT_TRUE(QFile::link(target, link));
  const QString folder = TempFolder() + "folder.mp3";
  QDir().mkpath(folder);
  // Each path is handed straight to DeleteFile.
  for (const QString& path : {star, quote, link, folder}) player::library::DeleteFile(*frm, path);
  // "*.mp3" removes only the file of that name; x.mp3 stays, so the name is never used as a
  // pattern.
  EXPECT_FALSE(QFile::exists(star));
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_FALSE(QFile::exists(quote));
  // The quote and "$(...)" are kept as part of the file name: the file goes, and no "pwned" file
  // is made.
  EXPECT_FALSE(QFile::exists(TempFolder() + "pwned"));
  // The link itself stays, and so does its target.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(DeletionTest, TheListsLoseEveryRowOfTheSongAndOnlyAnMp3OrOggIsAnnounced) {
  struct Case {
    const char* name;
    bool announced;
  } cases[] = {{"one.MP3", true}, {"two.Ogg", true}, {"three.wma", false}};
  for (const Case& k : cases) {
    messages.clear();
    const QString path = Song(k.name), keep = Song(QString("keep-") + k.name);
    frm->lvwRequests().ListItems.Clear();
    // Rows i = 3, 13, 23 and 33 hold the path, 4 of the 40. The upper-cased path adds a 41st row.
    for (int i = 0; i < 40; ++i) AddRow(frm->lvwRequests(), "r", i % 10 == 3 ? path : keep);
    AddRow(frm->lvwRequests(), "case", path.toUpper());
    player::library::DeleteFile(*frm, path);
    EXPECT_FALSE(QFile::exists(path)) << k.name;
    EXPECT_EQ(messages.contains("File Deleted!"), k.announced) << k.name;
    // For MP3 and Ogg, 41 - 4 = 37 rows remain, so the upper-cased row is kept because the match
    // is case-sensitive. For WMA the file goes but all 41 rows stay.
    const int expected = k.announced ? 37 : 41;
    EXPECT_EQ(frm->lvwRequests().ListItems.Count(), expected) << k.name;
    // The last remaining row is renumbered to 37.
    if (k.announced) EXPECT_EQ(frm->lvwRequests().ListItems(expected).Text(), QString::number(expected)) << k.name;
  }
  messages.clear();
  // A missing file gives no message.
  player::library::DeleteFile(*frm, TempFolder() + "gone.mp3");
  EXPECT_TRUE(messages.isEmpty());
}

// Each list that shows songs, with the column that holds the path: the
// thirteen lists a deleted song leaves, and those that keep it (the New
// Songs review and the iPod).
TEST_F(DeletionTest, TheSongLeavesTheThirteenListsShownOrNotAndNoOther) {
  struct Case {
    const char* name;
    controls::ListView& list;
    int filenameColumn;
    bool cleaned;
  };
  // Of the fifteen lists, thirteen are cleaned. New Songs (1) and the iPod keep the song.
  const Case cases[] = {
      {"lvwSearch(0)", frm->lvwSearch(0), 7, true},       {"lvwSearch(1)", frm->lvwSearch(1), 7, true},
      {"lvwSearch(2)", frm->lvwSearch(2), 7, true},       {"lvwSearch(3)", frm->lvwSearch(3), 7, true},
      {"lvwSearch(4)", frm->lvwSearch(4), 7, true},       {"lvwFull", frm->lvwFull(), 7, true},
      {"lvwMostPlayed", frm->lvwMostPlayed(), 9, true},   {"lvwDJPlaylist", frm->lvwDJPlaylist(), 7, true},
      {"lvwAutoDJList", frm->lvwAutoDJList(), 7, true},   {"lvwRequests", frm->lvwRequests(), 7, true},
      {"lvwWatchFLDR", frm->lvwWatchFLDR(), 7, true},     {"lvwFavSecSongs(0)", frm->lvwFavSecSongs(0), 7, true},
      {"lvwNewSongs(0)", frm->lvwNewSongs(0), 8, true},   {"lvwNewSongs(1)", frm->lvwNewSongs(1), 5, false},
      {"lvwIPod", frm->lvwIPod(), 7, false},
  };
  const QString song = Song("gone.mp3"), other = Song("other.mp3");
  for (const Case& c : cases) {
    // Columns are counted from 1 here, so the path sits in sub-item filenameColumn - 1. The header
    // check ensures that column really is "Filename".
    ASSERT_EQ(c.list.ColumnHeaders(c.filenameColumn).Text(), "Filename") << c.name;
    c.list.ListItems.Clear();
    // The song sits between two other rows. A cleaned list ends as other, other, numbered "1" and
    // "2"; a kept list keeps all three rows and their numbers.
    for (const QString& path : {other, song, other}) {
      controls::ListItem row = c.list.ListItems.Add(QString::number(c.list.ListItems.Count() + 1));
      row.setSubItems(c.filenameColumn - 1, path);
    }
  }
  player::library::DeleteFile(*frm, song);
  EXPECT_FALSE(QFile::exists(song));
  for (const Case& c : cases) {
    QStringList paths, numbers;
    for (int i = 1; i <= c.list.ListItems.Count(); ++i) {
      paths << c.list.ListItems(i).SubItems(c.filenameColumn - 1);
      numbers << c.list.ListItems(i).Text();
    }
    EXPECT_EQ(paths, c.cleaned ? QStringList({other, other}) : QStringList({other, song, other})) << c.name;
    EXPECT_EQ(numbers, c.cleaned ? QStringList({"1", "2"}) : QStringList({"1", "2", "3"})) << c.name;
  }
}

}  // namespace
}  // namespace player_test
