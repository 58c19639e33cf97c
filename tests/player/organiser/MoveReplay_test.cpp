// The organiser's record of moves: each move is on the disk before its song
// file moves, and a start after a player killed in the middle of a move
// (kill -9, a power cut) follows from it the songs already moved, into the
// lists it has just loaded and every profile's list files, before anything
// else. Power Down removes the record once its lists are written.
#include <QFile>

#include "frame/modVariables.h"
#include "player/organiser/MoveRecord.h"
#include "player/organiser/OrganiserTest.h"

namespace player_test {
namespace {

class MoveReplayTest : public OrganiserTest {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    modVariables::sOrganizePath = Music();
    root = modVariables::sBasePath.chopped(QString("Default/").size());
    modVariables::sProfileRoot = root;
    WriteFile(root + "profiles.vlm", "\"Default\",\"1/1/2026\",\"1/1/2026\"\r\n\"Club\",\"1/1/2026\",\"1/1/2026\"\r\n");
  }

  struct Song {
    QString from, to;
  };
  // Song `n` of the watch folder and where the default pattern takes it; its
  // file stands at the new path when `moved`, else at the old one.
  Song MakeSong(int n, bool moved) {
    const QString number = QString::number(n);
    const Song song{Watch() + "song " + number + ".mp3",
                    Music() + "/Rock/Artist/Album/0" + number + ". Title " + number + " - Artist.mp3"};
    QDir().mkpath(QFileInfo(song.to).path());
    TaggedSong(moved ? song.to : song.from, {"Title " + number, "Artist", "Album", number, "Rock"});
    return song;
  }
  // A list file's row for `path`, titled as the Watch Folder list shows it.
  static QByteArray Row(const QString& path, const QString& title = "Watch title") {
    return ("120.0\t" + title + "\tWatch artist\t03:10.0\tRock\t" + path + "\r\n").toUtf8();
  }
  static QByteArray Rows(const QStringList& paths) {
    QByteArray rows;
    for (const QString& path : paths) rows += Row(path);
    return rows;
  }
  // The record as the organiser writes it.
  void Record(const std::vector<Song>& moves, const QByteArray& after = {}) {
    QByteArray text;
    for (const Song& move : moves) text += (move.from + "\t" + move.to + "\r\n").toUtf8();
    WriteFile(player::organiser::MoveRecordFile(), text + after);
  }
  // The Filename field of each row of a list file of the profile `profile`.
  QStringList Named(const QString& profile, const QString& file) {
    QStringList named;
    for (const QString& line : QString::fromUtf8(ReadFile(root + profile + "/" + file)).split("\r\n", Qt::SkipEmptyParts))
      named << line.section('\t', 5, 5);
    return named;
  }
  static QStringList Paths(controls::ListView& list) {
    QStringList paths;
    for (int i = 1; i <= list.ListItems.Count(); ++i) paths << PathOf(list, i);
    return paths;
  }
  // A row's number, Title, Artist and Genre.
  static QString Cells(controls::ListView& list, int row) {
    const controls::ListItem item = list.ListItems(row);
    return QStringList{item.Text(), item.SubItems(2), item.SubItems(3), item.SubItems(5)}.join('|');
  }
  bool RecordStands() { return QFile::exists(player::organiser::MoveRecordFile()); }

  QString root;
};

TEST_F(MoveReplayTest, SongsMovedBeforeAKillStandInEveryListAtTheirNewPaths) {
  const Song one = MakeSong(1, true), two = MakeSong(2, true), three = MakeSong(3, true);
  const Song notMoved = MakeSong(4, false);  // recorded, but its move never happened
  const QString other = Watch() + "other.mp3";
  WriteFile(other, "a song of the watch folder left alone");
  // The lists as the last Power Down wrote them, before the move. The
  // scanner, walking on while the move ran, has dropped song 3 from the
  // Watch Folder list since, and met song 1 already gone: its row has the
  // file's name for a title.
  const QStringList before{one.from, two.from, three.from, notMoved.from};
  WriteFile(Profile("playlists/watch.vlm"),
            Row(one.from, "song 1") + Rows({two.from, notMoved.from, other}));
  WriteFile(Profile("playlists/fullplaylist.vlm"), Row("/media/library.mp3", "In the Library"));
  for (const char* list : {"djplaylist.vlm", "autodjlist.vlm", "requests.vlm"})
    WriteFile(Profile("playlists/") + list, Rows(before));
  WriteFile(Profile("playlists/saved/set.spl"), Rows(before));
  WriteFile(root + "Club/playlists/djplaylist.vlm", Rows(before));
  Record({one, two, three, notMoved});

  player::frmPlayer& frm = Load();

  const QStringList after{one.to, two.to, three.to, notMoved.from};
  controls::ListView& library = frm.lvwFull();
  EXPECT_EQ(Paths(library), (QStringList{"/media/library.mp3", one.to, two.to, three.to}));
  // Read from their tags at the new path, as the scans read them, whatever
  // the Watch Folder list held.
  EXPECT_EQ(Cells(library, 2), "2|Title 1|Artist|Rock");
  EXPECT_EQ(Cells(library, 3), "3|Title 2|Artist|Rock");
  EXPECT_EQ(Cells(library, 4), "4|Title 3|Artist|Rock");
  EXPECT_FALSE(library.ListItems(4).SubItems(4).isEmpty()) << "the song's time";
  EXPECT_EQ(Paths(frm.lvwWatchFLDR()), (QStringList{notMoved.from, other}));
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems(2).Text(), "2");
  for (controls::ListView* list : {&frm.lvwDJPlaylist(), &frm.lvwAutoDJList(), &frm.lvwRequests()})
    EXPECT_EQ(Paths(*list), after) << list->Name().toStdString();
  EXPECT_EQ(Named("Default", "playlists/saved/set.spl"), after);
  EXPECT_EQ(Named("Club", "playlists/djplaylist.vlm"), after);
  EXPECT_TRUE(QFile::exists(notMoved.from));
  // Until the lists are written, a second kill leaves the record to follow.
  EXPECT_TRUE(RecordStands());

  frm.PowerDownVelmora();
  EXPECT_EQ(Named("Default", "playlists/fullplaylist.vlm"),
            (QStringList{"/media/library.mp3", one.to, two.to, three.to}));
  EXPECT_EQ(Named("Default", "playlists/watch.vlm"), (QStringList{notMoved.from, other}));
  for (const char* list : {"djplaylist.vlm", "autodjlist.vlm", "requests.vlm"})
    EXPECT_EQ(Named("Default", QString("playlists/") + list), after) << list;
  EXPECT_FALSE(RecordStands());
}

// Each start follows the record again until a Power Down has written the
// lists: what an earlier start followed and wrote changes no more, and a
// song the Library holds already gets no second row.
TEST_F(MoveReplayTest, ARecordFollowedBeforeChangesNothingTwice) {
  const Song one = MakeSong(1, true), two = MakeSong(2, true);
  // A Power Down killed after it wrote the Library, before the Watch
  // Folder list.
  WriteFile(Profile("playlists/fullplaylist.vlm"), Rows({one.to, two.to}));
  WriteFile(Profile("playlists/watch.vlm"), Rows({one.from, two.from}));
  WriteFile(Profile("playlists/djplaylist.vlm"), Rows({two.to, one.to}));
  Record({one, two});

  player::frmPlayer& frm = Load();
  EXPECT_EQ(Paths(frm.lvwFull()), (QStringList{one.to, two.to}));
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 0);
  EXPECT_EQ(Paths(frm.lvwDJPlaylist()), (QStringList{two.to, one.to}));
}

// A song the organiser moved on again (its new folder inside a watch
// folder): the record's order takes it to where it stands now.
TEST_F(MoveReplayTest, ASongMovedTwiceEndsAtItsLastPlace) {
  lists::WriteFolderList(lists::WatchFoldersListFile(), {{Watch().chopped(1), "Yes"}, {Music(), "Yes"}});
  const Song first = MakeSong(1, false);
  const QString last = Music() + "/Pop/Artist/Album/01. Title 1 - Artist.mp3";
  QDir().mkpath(QFileInfo(last).path());
  ASSERT_TRUE(QFile::rename(first.from, last));
  WriteFile(Profile("playlists/watch.vlm"), Rows({first.from}));
  WriteFile(Profile("playlists/requests.vlm"), Rows({first.from}));
  Record({first, {first.to, last}});

  player::frmPlayer& frm = Load();
  EXPECT_EQ(Paths(frm.lvwFull()), QStringList{last});
  EXPECT_EQ(Paths(frm.lvwRequests()), QStringList{last});
}

// The record is a file on the disk like any other: only whole lines that
// name a move from a watch folder into the move folder are followed, and
// nothing in it stops the load or empties a list.
TEST_F(MoveReplayTest, ACutOrForeignRecordFollowsOnlyWholeMovesOfTheOrganiser) {
  const Song one = MakeSong(1, true), cut = MakeSong(2, true);
  const QString elsewhere = WriteFile(TempFolder() + "elsewhere/song.mp3", "not in the move folder");
  const QString outside = TempFolder() + "outside/song.mp3";  // no watch folder's, and gone
  const QStringList before{one.from, cut.from, Watch() + "gone.mp3", outside};
  WriteFile(Profile("playlists/fullplaylist.vlm"), Row("/media/library.mp3"));
  WriteFile(Profile("playlists/watch.vlm"), Rows({one.from, cut.from}));
  WriteFile(Profile("playlists/djplaylist.vlm"), Rows(before));
  const QByteArray foreign = "a line without a second field\r\n\t\r\n\tno old path\r\n" +
                             (Watch() + "gone.mp3\t" + elsewhere + "\r\n").toUtf8() +
                             (outside + "\t" + one.to + "\r\n").toUtf8() + QByteArray("\xff\xfe\0garbage\r\n", 12);
  // The last line's end never reached the disk: the player was killed
  // while it wrote the line, before the song moved.
  Record({one}, foreign + (cut.from + "\t" + cut.to).toUtf8());

  player::frmPlayer& frm = Load();
  EXPECT_EQ(Paths(frm.lvwFull()), (QStringList{"/media/library.mp3", one.to}));
  EXPECT_EQ(Paths(frm.lvwWatchFLDR()), QStringList{cut.from});
  EXPECT_EQ(Paths(frm.lvwDJPlaylist()), (QStringList{one.to, cut.from, Watch() + "gone.mp3", outside}));
  EXPECT_TRUE(QFile::exists(elsewhere));
  frm.PowerDownVelmora();
  EXPECT_FALSE(RecordStands());
}

// A power cut in the middle of writing a line leaves it unfinished: the
// next move recorded is a line of its own all the same.
TEST_F(MoveReplayTest, AMoveRecordedAfterALineCutShortIsReadWhole) {
  Record({}, (Watch() + "a.mp3\t" + Music() + "/Ro").toUtf8());
  player::organiser::RecordMove(Watch() + "b.mp3", Music() + "/b.mp3");
  const std::vector<player::organiser::MovedSong> moves = player::organiser::ReadMoveRecord();
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().from, Watch() + "b.mp3");
  EXPECT_EQ(moves.back().to, Music() + "/b.mp3");
}

// A record that cannot be read (here a folder in its place) holds moves
// that the lists do not follow: the load goes on, and Power Down keeps it.
TEST_F(MoveReplayTest, ARecordThatCannotBeReadStaysThroughPowerDown) {
  QDir().mkpath(player::organiser::MoveRecordFile());
  player::frmPlayer& frm = Load();
  EXPECT_TRUE(modVariables::sErrorText.contains("ReplayMoveRecord")) << modVariables::sErrorText.toStdString();
  frm.PowerDownVelmora();
  EXPECT_TRUE(RecordStands());
}

// A run records each move before the song's file moves: a song whose move
// cannot be recorded stays where it is. A finished run's record goes with
// the Power Down that writes its lists.
TEST_F(MoveReplayTest, ARunRecordsEachMoveBeforeItsFileMoves) {
  player::frmPlayer& frm = Load();
  const Song one = MakeSong(1, false), two = MakeSong(2, false);
  for (const Song& song : {one, two}) {
    AddRow(frm.lvwWatchFLDR(), "t", "a", song.from);
    frm.sWatchFldrTotal.add(song.from);
  }
  const QString record = player::organiser::MoveRecordFile();
  QDir().mkpath(record);  // a folder where the record goes: no move can be recorded
  OpenPanel();
  Click(1);
  StartMove();
  EXPECT_TRUE(QFile::exists(one.from) && QFile::exists(two.from));
  EXPECT_FALSE(QFile::exists(one.to) || QFile::exists(two.to));
  EXPECT_TRUE(modVariables::sErrorText.contains("StartMovingFiles")) << modVariables::sErrorText.toStdString();

  ASSERT_TRUE(QDir().rmdir(record));
  StartMove();
  EXPECT_TRUE(QFile::exists(one.to) && QFile::exists(two.to));
  const std::vector<player::organiser::MovedSong> recorded = player::organiser::ReadMoveRecord();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(QStringList({recorded[0].from, recorded[0].to, recorded[1].from, recorded[1].to}),
            QStringList({one.from, one.to, two.from, two.to}));
  frm.PowerDownVelmora();
  EXPECT_FALSE(RecordStands());
  EXPECT_EQ(Named("Default", "playlists/fullplaylist.vlm"), (QStringList{one.to, two.to}));
}

}  // namespace
}  // namespace player_test
