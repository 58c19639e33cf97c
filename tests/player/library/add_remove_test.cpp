// The add-remove list the library manager leaves behind, applied to the
// Library on its "SELECT" and deleted.
#include "frame/INI.h"
#include "lists/AddRemoveListFile.h"
#include "lists/PlaylistRowCells.h"
#include "player/library/LibraryTest.h"

namespace player_test {
namespace {

class AddRemoveTest : public LibraryTest {
 protected:
  // Applies `text` as the add-remove list, as the wait does on "SELECT".
  void Apply(player::frmPlayer& frm, const QByteArray& text) {
    WriteFile(lists::AddRemoveListFile(), text);
    modINIMod::WriteINI("REFRESH", "STATUS", "SELECT", frame::RefreshStatusFile());
    frm.TimerShellWait.Tick();
  }
};

TEST_F(AddRemoveTest, RecordsAreAppliedInOrderAndTheListIsDeleted) {
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  std::vector<lists::StoredRow> rows = Rows(10);
  rows[4].Filename = rows[1].Filename;  // the same song twice
  for (const lists::StoredRow& row : rows) lists::AppendPlaylistRow(library, row);

  Apply(frm,
        "\"Say CHR(34)Hi\",\"The CHR(34)Q\",\"03:05.4\",\"Pop\",\"/m/new.mp3\",\"ADD\"\r\n"
        "\"\",\"\",\"\",\"\",\"/m/song2.mp3\",\"REMOVE\"\r\n"
        "\"\",\"\",\"\",\"\",\"/M/SONG3.MP3\",\"REMOVE\"\r\n"
        "\"x\",\"y\",\"\",\"\",\"/m/lower.mp3\",\"add\"\r\n"
        "\"\",\"\",\"\",\"\",\"/m/song9.mp3\",\"Remove\"\r\n"
        "\"Again\",\"\",\"\",\"\",\"/m/song1.mp3\",\"ADD\"\r\n");
  // The first of the two rows of song2 went, the case-different path and
  // the unknown words did nothing; the Library is numbered 1 to n.
  EXPECT_EQ(Column(library, 6), (QStringList{"/m/song1.mp3", "/m/song3.mp3", "/m/song4.mp3", "/m/song2.mp3",
                                              "/m/song6.mp3", "/m/song7.mp3", "/m/song8.mp3", "/m/song9.mp3",
                                              "/m/song10.mp3", "/m/new.mp3", "/m/song1.mp3"}));
  EXPECT_EQ(Column(library, 0).join(","), "1,2,3,4,5,6,7,8,9,10,11");
  const controls::ListItem added = library.ListItems(10);
  EXPECT_EQ(Column(library, 2)[9], "Say \"Hi");
  EXPECT_EQ(added.SubItems(3), "The \"Q");
  EXPECT_EQ(added.SubItems(4), "03:05.4");
  EXPECT_EQ(added.SubItems(5), "Pop");
  EXPECT_EQ(added.SubItems(1), "0.0") << "no stored BPM";
  EXPECT_FALSE(QFile::exists(lists::AddRemoveListFile()));
}

TEST_F(AddRemoveTest, AnAddedSongShowsItsStoredBPM) {
  player::frmPlayer& frm = Loaded();
  const QString song = Song("id.mp3", "vlm.mp3");  // its comment is VLM:12132026833202
  StoreBPM("12132026833202", "128.0");
  Apply(frm, ("\"T\",\"A\",\"00:01.0\",\"G\",\"" + song + "\",\"ADD\"\r\n").toUtf8());
  EXPECT_EQ(frm.lvwFull().ListItems(1).SubItems(1), "128.0");
}

// A list cut off inside its last record: the records before it count, and
// the list goes, so that nothing is applied a second time.
TEST_F(AddRemoveTest, ARecordCutShortEndsTheListWhichIsAppliedOnce) {
  player::frmPlayer& frm = Loaded();
  const QByteArray text = "\"T\",\"A\",\"\",\"\",\"/m/a.mp3\",\"ADD\"\r\n\"T2\",\"A2\",\"\",\"\",\"/m/b.mp3\"";
  Apply(frm, text);
  EXPECT_EQ(Column(frm.lvwFull(), 6), QStringList{"/m/a.mp3"});
  EXPECT_FALSE(QFile::exists(lists::AddRemoveListFile()));
  modINIMod::WriteINI("REFRESH", "STATUS", "SELECT", frame::RefreshStatusFile());
  frm.TimerShellWait.Tick();
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 1);
  EXPECT_TRUE(Events().contains("Add-remove list ends inside a record: " + lists::AddRemoveListFile()));
}

// A Library past the 32,767 rows a 16-bit count reaches.
TEST_F(AddRemoveTest, ARemoveFindsItsRowInALargeLibrary) {
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  for (const lists::StoredRow& row : Rows(33000)) lists::AppendPlaylistRow(library, row);
  Apply(frm, "\"\",\"\",\"\",\"\",\"/m/song32999.mp3\",\"REMOVE\"\r\n");
  ASSERT_EQ(library.ListItems.Count(), 32999);
  EXPECT_EQ(library.ListItems(32999).SubItems(6), "/m/song33000.mp3");
  EXPECT_EQ(library.ListItems(32999).Text(), "32999");
}

// A long list mixing adds and removes, some of songs added by the list
// itself, some of songs the Library holds twice or not at all: every row
// goes as if the records were applied one after another, and the Library
// ends numbered 1 to n.
TEST_F(AddRemoveTest, ManyRemovesLeaveTheRowsOfOneRecordAfterAnother) {
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  std::vector<lists::StoredRow> rows = Rows(300);
  for (int i = 0; i < 300; i += 25) rows[static_cast<size_t>(i)].Filename = "/m/twice.mp3";
  for (const lists::StoredRow& row : rows) lists::AppendPlaylistRow(library, row);

  QStringList expected;  // title and path of each row, changed record by record
  for (const lists::StoredRow& row : rows) expected << row.Title + " " + row.Filename;
  QByteArray text;
  const auto add = [&](const QString& path) {
    text += "\"T\",\"A\",\"03:00.0\",\"House\",\"" + path.toUtf8() + "\",\"ADD\"\r\n";
    expected << "T " + path;
  };
  const auto remove = [&](const QString& path) {
    text += "\"\",\"\",\"\",\"\",\"" + path.toUtf8() + "\",\"REMOVE\"\r\n";
    for (qsizetype at = 0; at < expected.size(); ++at)
      if (expected[at].endsWith(" " + path)) {
        expected.removeAt(at);
        break;
      }
  };
  for (int i = 1; i <= 300; ++i) {
    if (i % 3 != 0) remove("/m/song" + QString::number(i) + ".mp3");
    if (i % 40 == 0) add("/m/added" + QString::number(i) + ".mp3");
    if (i % 60 == 0) remove("/m/added" + QString::number(i - 20) + ".mp3");
    if (i % 50 == 0) remove("/m/twice.mp3");
    if (i % 70 == 0) remove("/m/nowhere.mp3");
  }
  Apply(frm, text);

  QStringList shown, numbers;
  for (int i = 1; i <= library.ListItems.Count(); ++i) {
    shown << library.ListItems(i).SubItems(2) + " " + library.ListItems(i).SubItems(6);
    numbers << QString::number(i);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Column(library, 0), numbers);
}

// Adds alone, and removes that find nothing, leave the numbers the rows had:
// only a removed row renumbers the Library.
TEST_F(AddRemoveTest, WithoutARemovedRowTheNumbersStay) {
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  for (const lists::StoredRow& row : Rows(3)) library.ListItems.Add("7").setSubItems(6, row.Filename);
  Apply(frm,
        "\"\",\"\",\"\",\"\",\"/m/none.mp3\",\"REMOVE\"\r\n"
        "\"T\",\"A\",\"\",\"\",\"/m/new.mp3\",\"ADD\"\r\n");
  EXPECT_EQ(Column(library, 0), (QStringList{"7", "7", "7", "4"}));
}

// A selected song that leaves hands the selection to the song after it, or
// to the one before it when it was the last; later adds do not take it.
TEST_F(AddRemoveTest, TheSelectionPassesOnAsEachRowLeaves) {
  struct Case {
    int selected;  // 1-based
    QByteArray records;
    QString stillSelected;
  };
  const auto removal = [](int song) {
    return "\"\",\"\",\"\",\"\",\"/m/song" + QByteArray::number(song) + ".mp3\",\"REMOVE\"\r\n";
  };
  const QByteArray addition = "\"T\",\"A\",\"\",\"\",\"/m/new.mp3\",\"ADD\"\r\n";
  const Case cases[] = {
      {2, removal(2) + removal(3), "/m/song4.mp3"},
      {2, removal(3) + removal(2), "/m/song4.mp3"},
      {5, removal(5) + addition, "/m/song4.mp3"},
      {4, removal(4) + removal(5) + addition, "/m/song3.mp3"},
      {4, removal(4) + removal(5) + addition + removal(3), "/m/new.mp3"},
      {3, addition + removal(3) + removal(4) + removal(5), "/m/new.mp3"},
      {1, removal(2) + addition, "/m/song1.mp3"},
  };
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  for (const Case& c : cases) {
    library.ListItems.Clear();
    for (const lists::StoredRow& row : Rows(5)) lists::AppendPlaylistRow(library, row);
    library.setSelectedItem(library.ListItems(c.selected));
    Apply(frm, c.records);
    const std::optional<controls::ListItem> selected = library.SelectedItem();
    ASSERT_TRUE(selected) << c.records.toStdString();
    EXPECT_EQ(selected->SubItems(6), c.stillSelected) << c.records.toStdString();
    int count = 0;
    for (int i = 1; i <= library.ListItems.Count(); ++i) count += library.ListItems(i).Selected();
    EXPECT_EQ(count, 1) << c.records.toStdString();
  }
}

TEST_F(AddRemoveTest, AnEmptyListChangesNothingAndGoes) {
  player::frmPlayer& frm = Loaded();
  for (const lists::StoredRow& row : Rows(3)) lists::AppendPlaylistRow(frm.lvwFull(), row);
  Apply(frm, "");
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 3);
  EXPECT_FALSE(QFile::exists(lists::AddRemoveListFile()));
}

}  // namespace
}  // namespace player_test
