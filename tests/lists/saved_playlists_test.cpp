// Saved playlists, the save box's name check, the text boxes' key rules and
// the one-time conversion of old-form list files.
#include <QDir>
#include <QFile>

#include "ListsTest.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"

namespace lists {
namespace {

using Saved = ListsTest;

// Path inside the saved-playlists folder; an empty name gives the folder itself, used to list or
// delete it.
QString SavedFile(const QString& name) { return modVariables::sBasePath + "playlists/saved/" + name; }

// Only names ending in ".spl", in any letter case, are listed, and without the extension.
// "notes.txt", "c.spl.bak" and ".hidden.spl" are left out. The two that qualify are numbered 1 and
// 2, in the order a, B.
TEST_F(Saved, ListingShowsTheSplFilesByName) {
  for (const char* name : {"a.spl", "B.SPL", "notes.txt", "c.spl.bak", ".hidden.spl"}) WriteFile(SavedFile(name), {});
  lists.LoadSavedPlaylists();
  EXPECT_EQ(Column(frm.saved, 1), (QStringList{"1", "2"}));
  EXPECT_EQ(Column(frm.saved, 2), (QStringList{"a", "B"}));
}

// When the folder is missing, the old row is still cleared and the error log names
// LoadSavedPlaylists.
TEST_F(Saved, ListingAMissingFolderLeavesAnEmptyList) {
  AddRow(frm.saved, {"old"});
  QDir(SavedFile("")).removeRecursively();
  lists.LoadSavedPlaylists();
  EXPECT_EQ(frm.saved.ListItems.Count(), 0);
  EXPECT_TRUE(Errors().contains("LoadSavedPlaylists"));
}

// Each line of the file holds six tab-separated fields ending in CRLF. Loading replaces all ten
// old rows with the file's three, numbered 1 to 3. Loading again after the file is deleted leaves
// those three rows in place, so a missing file does not clear the list.
TEST_F(Saved, LoadingTheChosenPlaylistReplacesTheListShown) {
  WriteFile(SavedFile("three.spl"), "1\tA\ta\tt\tg\t/a\r\n2\tB\tb\tt\tg\t/b\r\n3\tC\tc\tt\tg\t/c\r\n");
  lists.LoadSavedPlaylists();
  for (int i = 0; i < 10; ++i) AddRow(frm.dj, {"1", "old"});
  frm.saved.setSelectedItem(frm.saved.ListItems(1));
  lists.LoadSelectedSavedPlaylist();
  EXPECT_EQ(Column(frm.dj, 3), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(Column(frm.dj, 1), (QStringList{"1", "2", "3"}));

  QFile::remove(SavedFile("three.spl"));  // gone since the listing
  lists.LoadSelectedSavedPlaylist();
  EXPECT_EQ(frm.dj.ListItems.Count(), 3);
}

// The eight Most Played fields are written as six: plays and the last-play date are dropped, and
// the filename follows the genre.
TEST_F(Saved, SavingMostPlayedStoresTheSixSongFieldsOnly) {
  AddRow(frm.mostPlayed, {"128", "T", "A", "03:00.0", "House", "12", "1/2/2005", "/m/a.mp3"});
  frm.Show(frm.mostPlayed);
  EXPECT_TRUE(lists.SaveSpecialPlaylist("best", modVariables::sBasePath + "playlists/saved"));
  EXPECT_EQ(ReadFile(SavedFile("best.spl")), "128\tT\tA\t03:00.0\tHouse\t/m/a.mp3\r\n");
}

// A title holding double quotes must come back unchanged. Columns 1 to 7 of the loaded Requests
// list must match the DJ list they were saved from.
TEST_F(Saved, SaveThenLoadGivesTheSameSongs) {
  AddRow(frm.dj, {"128", "Say \"hi\"", "A", "03:00.0", "House", "/m/a.mp3"});
  AddRow(frm.dj, {"90", "T2", "B", "02:00.0", "Pop", "/m/b.mp3"});
  ASSERT_TRUE(lists.SaveSpecialPlaylist("mine", modVariables::sBasePath + "playlists/saved"));
  lists.LoadSavedPlaylists();
  frm.saved.setSelectedItem(frm.saved.ListItems(1));
  frm.Show(frm.requests);
  lists.LoadSelectedSavedPlaylist();
  for (int column = 1; column <= 7; ++column) EXPECT_EQ(Column(frm.requests, column), Column(frm.dj, column));
}

// Saving as "best" rewrites the existing "Best.spl" under its own case, and no second file
// appears.
TEST_F(Saved, OverwritingReplacesTheFileWhateverItsLetterCase) {
  WriteFile(SavedFile("Best.spl"), "1\told\ta\tt\tg\t/old\r\n");
  AddRow(frm.dj, {"1", "new", "a", "t", "g", "/new"});
  EXPECT_TRUE(lists.SaveSpecialPlaylist("best", modVariables::sBasePath + "playlists/saved"));
  EXPECT_EQ(QDir(SavedFile("")).entryList(QDir::Files), QStringList{"Best.spl"});
  EXPECT_EQ(ReadFile(SavedFile("Best.spl")), "1\tnew\ta\tt\tg\t/new\r\n");
}

// Names holding a parent step, either slash, a tab, or no text at all are refused. Nothing is
// written inside or outside the folder.
TEST_F(Saved, NamesThatAreNoPlainFileNameAreRefused) {
  AddRow(frm.dj, {"1", "T", "A", "t", "g", "/m/a.mp3"});
  for (const QString& name : {QString("../escape"), QString("a/b"), QString("a\\b"), QString("tab\there"), QString()})
    EXPECT_FALSE(lists.SaveSpecialPlaylist(name, modVariables::sBasePath + "playlists/saved")) << name.toStdString();
  EXPECT_FALSE(QFile::exists(modVariables::sBasePath + "playlists/escape.spl"));
  EXPECT_TRUE(QDir(SavedFile("")).entryList(QDir::Files).isEmpty());
}

// --- the save box ---

struct BoxState {
  // Caption of info label 14.
  QString caption;
  // Visibility of name box 5, of the save entry (menu 118) and of the overwrite check box.
  bool nameBox, save, overwrite;
};

class SaveBox : public Saved {
 protected:
  BoxState State() {
    return {frm.info(14).Caption(), frm.boxes(5).Visible(), frm.menu(118).Visible(), frm.overwrite.Visible()};
  }
  // Sets box 5's text and then runs its change handler, the way typing would.
  void Type(const QString& name) {
    frm.boxes(5).setText(name);
    lists.txtMP3Info_Change(5);
  }
};

void ExpectState(const BoxState& got, const BoxState& want) {
  EXPECT_EQ(got.caption, want.caption);
  EXPECT_EQ(got.nameBox, want.nameBox);
  EXPECT_EQ(got.save, want.save);
  EXPECT_EQ(got.overwrite, want.overwrite);
}

const QString kEnterName = "Please enter a playlist name";

// With no songs in the list shown, the caption says so, and the name box, save and overwrite are
// all hidden.
TEST_F(SaveBox, NoSongsInTheListShown) {
  Type("");
  ExpectState(State(), {"No songs in current playlist", false, false, false});
}

// An empty name hides save. "f" offers save. "TAKEN" matches Taken.spl regardless of case, so save
// is hidden and the overwrite box appears unchecked. "TAKENx" is free again. "../x" is no plain
// file name, so save is hidden with no overwrite.
TEST_F(SaveBox, NameStates) {
  AddRow(frm.dj, {"1", "T", "A", "t", "g", "/m/a.mp3"});
  WriteFile(SavedFile("Taken.spl"), {});
  Type("");
  ExpectState(State(), {kEnterName, true, false, false});
  Type("f");
  ExpectState(State(), {kEnterName, true, true, false});
  Type("TAKEN");
  ExpectState(State(), {"This name is already taken", true, false, true});
  EXPECT_EQ(frm.overwrite.Value(), controls::vbUnchecked);
  Type("TAKENx");
  ExpectState(State(), {kEnterName, true, true, false});
  Type("../x");
  ExpectState(State(), {kEnterName, true, false, false});
}

// With log option 4 checked, the taken-name check is skipped: "Taken" offers save without
// overwrite. An empty name still offers no save.
TEST_F(SaveBox, IPodOptionOffersSaveForAnyName) {
  AddRow(frm.dj, {"1", "T", "A", "t", "g", "/m/a.mp3"});
  WriteFile(SavedFile("Taken.spl"), {});
  frm.logOptions(4).setValue(controls::vbChecked);
  Type("Taken");
  ExpectState(State(), {kEnterName, true, true, false});
  Type("");
  ExpectState(State(), {kEnterName, true, false, false});
}

// Box index, starting text, whether all of it is selected, the key code sent, and the key code
// expected back, where 0 means the key was swallowed.
struct KeyCase {
  int index;
  QString text;
  bool selectAll;
  int key;
  int expected;
};

class KeyPress : public Saved, public ::testing::WithParamInterface<KeyCase> {};

// The key is passed by reference; the handler drops a keystroke by setting it to 0.
TEST_P(KeyPress, TypingLimits) {
  frm.boxes(GetParam().index).setText(GetParam().text);
  if (GetParam().selectAll) frm.boxes(GetParam().index).selectAll();
  int key = GetParam().key;
  lists.txtMP3Info_KeyPress(GetParam().index, key);
  EXPECT_EQ(key, GetParam().expected);
}

// Box 0 takes up to 30 characters. At 29, 'a' passes; at 30 it is dropped, but backspace (8)
// passes and a full selection lets 'a' replace the text. Box 2 refuses a fifth digit, box 6
// refuses a third character, and box 7 refuses 'a' even when empty. Box 5 has no cap at 300. Enter
// (13) is swallowed in boxes 5 and 1.
INSTANTIATE_TEST_SUITE_P(Boxes, KeyPress,
                         ::testing::Values(KeyCase{0, QString(29, 'x'), false, 'a', 'a'},
                                           KeyCase{0, QString(30, 'x'), false, 'a', 0},
                                           KeyCase{0, QString(30, 'x'), false, 8, 8},
                                           KeyCase{0, QString(30, 'x'), true, 'a', 'a'},
                                           KeyCase{2, "2004", false, '5', 0},
                                           KeyCase{6, "12", false, '3', 0},
                                           KeyCase{7, "", false, 'a', 0},
                                           KeyCase{5, QString(300, 'x'), false, 'a', 'a'},
                                           KeyCase{5, "", false, 13, 0},
                                           KeyCase{1, "", false, 13, 0}));

// Gaining focus selects all three characters and sets bSearchFocus; losing focus clears it. Enter
// does nothing in box 0 without a selected file, nor in box 5 even with one. In box 1 it calls
// picPLMenu_Click 13, the only call recorded.
TEST_F(Saved, FocusAndEnter) {
  frm.boxes(0).setText("abc");
  lists.txtMP3Info_GotFocus(0);
  EXPECT_EQ(frm.boxes(0).SelLength(), 3);
  EXPECT_TRUE(frm.bSearchFocus);
  lists.txtMP3Info_LostFocus(0);
  EXPECT_FALSE(frm.bSearchFocus);

  int enter = 13;
  lists.txtMP3Info_KeyDown(0, enter, 0);  // no song selected
  lists.txtMP3Info_KeyDown(5, enter, 0);  // the name box never saves tags
  frm.selectedFilename = "/m/a.mp3";
  lists.txtMP3Info_KeyDown(5, enter, 0);
  lists.txtMP3Info_KeyDown(1, enter, 0);
  EXPECT_EQ(frm.calls, QStringList{"picPLMenu_Click 13"});
}

// The four sub-panels are hidden while panel 101 stays visible.
TEST_F(Saved, CloseAllMoreMenuSubWindowsHidesTheSubPanels) {
  lists.CloseAllMoreMenuSubWindows();
  for (int index : {111, 115, 119, 21}) EXPECT_FALSE(frm.menu(index).Visible()) << index;
  EXPECT_TRUE(frm.menu(101).Visible());
}

// --- conversion ---

class Conversion : public Saved {
 protected:
  void SetUp() override {
    Saved::SetUp();
    // Each conversion test starts with the playlist version set to this value.
    modVariables::sPlaylistVersion = "NULL";
  }
  QString Favorite(const QString& name) { return modVariables::sBasePath + "playlists/favorites/" + name; }
};

// The old form is comma-separated quoted fields with quotes inside written as CHR(34). kNewRow is
// the same row, tab-separated, with real quotes.
const QByteArray kOldRow = "\"1\",\"Say CHR(34)hiCHR(34)\",\"A\",\"t\",\"g\",\"/m/a.mp3\"\r\n";
const QByteArray kNewRow = "1\tSay \"hi\"\tA\tt\tg\t/m/a.mp3\r\n";

// ".spl" files in saved, in any case, and ".lst" files in favorites are rewritten; an empty file
// stays empty. ".lst" in saved, ".spl.bak", and ".spl" in favorites stay as they were. The old
// file is copied under preconversion/saved, and a status line is shown for each converted file.
TEST_F(Conversion, EveryQualifyingFileIsRewrittenInFormat2) {
  WriteFile(SavedFile("one.spl"), kOldRow);
  WriteFile(SavedFile("CAPS.SPL"), kOldRow);
  WriteFile(SavedFile("empty.spl"), {});
  WriteFile(SavedFile("other.lst"), kOldRow);
  WriteFile(SavedFile("copy.spl.bak"), kOldRow);
  WriteFile(Favorite("Dance.lst"), kOldRow);
  WriteFile(Favorite("stray.spl"), kOldRow);
  EXPECT_TRUE(lists.ConvertPreviousSavedPlaylists());
  EXPECT_EQ(ReadFile(SavedFile("one.spl")), kNewRow);
  EXPECT_EQ(ReadFile(SavedFile("CAPS.SPL")), kNewRow);
  EXPECT_EQ(ReadFile(SavedFile("empty.spl")), "");
  EXPECT_EQ(ReadFile(Favorite("Dance.lst")), kNewRow);
  for (const QString& untouched : {SavedFile("other.lst"), SavedFile("copy.spl.bak"), Favorite("stray.spl")})
    EXPECT_EQ(ReadFile(untouched), kOldRow) << untouched.toStdString();
  EXPECT_EQ(ReadFile(ListFile("preconversion/saved/one.spl")), kOldRow);
  EXPECT_TRUE(frm.calls.contains("status Converting: Dance.lst"));
}

// With nothing to convert, the Requests list is not touched and no form call is made.
TEST_F(Conversion, EmptyFoldersTouchNothing) {
  AddRow(frm.requests, {"1", "req"});
  EXPECT_TRUE(lists.ConvertPreviousSavedPlaylists());
  EXPECT_EQ(Column(frm.requests, 3), QStringList{"req"});
  EXPECT_TRUE(frm.calls.isEmpty());
}

// A conversion used to write back what a failed load left in the list.
TEST_F(Conversion, AFileThatDoesNotLoadIsKeptAndTheConversionSaysSo) {
  WriteFile(SavedFile("good.spl"), kOldRow);
  const QByteArray cut = kOldRow + "\"2\",\"U\"\r\n";
  WriteFile(SavedFile("cut.spl"), cut);
  WriteFile(Favorite("locked.lst"), kOldRow);
  QFile(Favorite("locked.lst")).setPermissions(QFileDevice::ReadOwner);
  EXPECT_FALSE(lists.ConvertPreviousSavedPlaylists());
  EXPECT_EQ(ReadFile(SavedFile("cut.spl")), cut);
  EXPECT_EQ(ReadFile(Favorite("locked.lst")), kOldRow);
  EXPECT_EQ(ReadFile(SavedFile("good.spl")), kNewRow);
  EXPECT_TRUE(Errors().contains("LoadPlaylist:lvwRequests"));
  EXPECT_TRUE(Errors().contains("SavePlaylist_v2"));
}

// A file already in the tab form comes out byte for byte the same.
TEST_F(Conversion, AFileAlreadyInFormat2IsLeftAsItIs) {
  WriteFile(SavedFile("done.spl"), kNewRow);
  EXPECT_TRUE(lists.ConvertPreviousSavedPlaylists());
  EXPECT_EQ(ReadFile(SavedFile("done.spl")), kNewRow);
}

}  // namespace
}  // namespace lists
