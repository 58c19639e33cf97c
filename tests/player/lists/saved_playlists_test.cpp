// Saved playlists, the save box's name check, the text boxes' key rules and
// the one-time conversion of old-form list files.
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QTest>

#include "ListsTest.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"

namespace lists {
namespace {

using Saved = ListsTest;

// The tag editor's fields as a song loaded into the editor leaves them:
// until the first load they take no typing.
void OpenTagFields(player::frmPlayer& frm) {
  for (int box : {0, 1, 2, 3, 6, 7}) frm.txtMP3Info()(box).setEnabled(true);
}

// The saved-playlist folder under the base path. An empty name gives the folder itself.
QString SavedFile(const QString& name) { return modVariables::sBasePath + "playlists/saved/" + name; }

TEST_F(Saved, ListingShowsTheSplFilesByName) {
  // Only names ending in .spl, in any letter case and not hidden, are listed. Each is shown
  // without its extension.
  for (const char* name : {"a.spl", "B.SPL", "notes.txt", "c.spl.bak", ".hidden.spl"}) WriteFile(SavedFile(name), {});
  lists->LoadSavedPlaylists();
  EXPECT_EQ(Column(frm->lvwSavedPlaylists(), 1), (QStringList{"1", "2"}));
  EXPECT_EQ(Column(frm->lvwSavedPlaylists(), 2), (QStringList{"a", "B"}));
}

TEST_F(Saved, ListingAMissingFolderLeavesAnEmptyList) {
  // The old row must be cleared even though reading the folder then fails.
  AddRow(frm->lvwSavedPlaylists(), {"old"});
  QDir(SavedFile("")).removeRecursively();
  lists->LoadSavedPlaylists();
  EXPECT_EQ(frm->lvwSavedPlaylists().ListItems.Count(), 0);
  EXPECT_TRUE(Errors().contains("LoadSavedPlaylists"));
}

TEST_F(Saved, LoadingTheChosenPlaylistReplacesTheListShown) {
  // Saved rows have six tab-separated fields, BPM to path, without a Num. Num is renumbered when
  // the file is loaded.
  WriteFile(SavedFile("three.spl"), "1\tA\ta\tt\tg\t/a\r\n2\tB\tb\tt\tg\t/b\r\n3\tC\tc\tt\tg\t/c\r\n");
  lists->LoadSavedPlaylists();
  for (int i = 0; i < 10; ++i) AddRow(frm->lvwDJPlaylist(), {"1", "old"});
  frm->lvwSavedPlaylists().setSelectedItem(frm->lvwSavedPlaylists().ListItems(1));
  lists->LoadSelectedSavedPlaylist();
  // The DJ playlist's ten old rows are replaced, not appended to.
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2", "3"}));

  QFile::remove(SavedFile("three.spl"));  // gone since the listing
  // When the chosen file is gone, the list shown keeps its rows.
  lists->LoadSelectedSavedPlaylist();
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 3);
}

TEST_F(Saved, SavingMostPlayedStoresTheSixSongFieldsOnly) {
  AddRow(frm->lvwMostPlayed(), {"128", "T", "A", "03:00.0", "House", "12", "1/2/2005", "/m/a.mp3"});
  Show(frm->lvwMostPlayed());
  EXPECT_TRUE(lists->SaveSpecialPlaylist("best", modVariables::sBasePath + "playlists/saved"));
  // Most Played's eight columns are saved as the same six song fields as other lists, without
  // Plays and Last Play.
  EXPECT_EQ(ReadFile(SavedFile("best.spl")), "128\tT\tA\t03:00.0\tHouse\t/m/a.mp3\r\n");
}

TEST_F(Saved, SaveThenLoadGivesTheSameSongs) {
  // The title holds double quotes, to check they survive a save and a load.
  AddRow(frm->lvwDJPlaylist(), {"128", "Say \"hi\"", "A", "03:00.0", "House", "/m/a.mp3"});
  AddRow(frm->lvwDJPlaylist(), {"90", "T2", "B", "02:00.0", "Pop", "/m/b.mp3"});
  ASSERT_TRUE(lists->SaveSpecialPlaylist("mine", modVariables::sBasePath + "playlists/saved"));
  lists->LoadSavedPlaylists();
  frm->lvwSavedPlaylists().setSelectedItem(frm->lvwSavedPlaylists().ListItems(1));
  Show(frm->lvwRequests());
  lists->LoadSelectedSavedPlaylist();
  // Columns 1 to 7 of the loaded list match the saved list cell for cell.
  for (int column = 1; column <= 7; ++column) EXPECT_EQ(Column(frm->lvwRequests(), column), Column(frm->lvwDJPlaylist(), column));
}

TEST_F(Saved, OverwritingReplacesTheFileWhateverItsLetterCase) {
  WriteFile(SavedFile("Best.spl"), "1\told\ta\tt\tg\t/old\r\n");
  AddRow(frm->lvwDJPlaylist(), {"1", "new", "a", "t", "g", "/new"});
  EXPECT_TRUE(lists->SaveSpecialPlaylist("best", modVariables::sBasePath + "playlists/saved"));
  // Saving "best" over an existing "Best.spl" rewrites that file under its own name rather than
  // adding a second file.
  EXPECT_EQ(QDir(SavedFile("")).entryList(QDir::Files | QDir::Hidden), QStringList{"Best.spl"});
  EXPECT_EQ(ReadFile(SavedFile("Best.spl")), "1\tnew\ta\tt\tg\t/new\r\n");
}

TEST_F(Saved, NamesThatAreNoPlainFileNameAreRefused) {
  AddRow(frm->lvwDJPlaylist(), {"1", "T", "A", "t", "g", "/m/a.mp3"});
  // Names containing ".." or a path separator, names with a tab, and empty names are refused
  // before anything is written.
  for (const QString& name : {QString("../escape"), QString("a/b"), QString("a\\b"), QString("tab\there"), QString()})
    EXPECT_FALSE(lists->SaveSpecialPlaylist(name, modVariables::sBasePath + "playlists/saved")) << name.toStdString();
  EXPECT_FALSE(QFile::exists(modVariables::sBasePath + "playlists/escape.spl"));
  // Nothing reached the saved folder, the parent folder, or any hidden file.
  EXPECT_TRUE(QDir(SavedFile("")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// --- the save box ---

struct BoxState {
  // The caption of the save box's message label.
  QString caption;
  // Whether the name box, the Save button and the overwrite check box are visible.
  bool nameBox, save, overwrite;
};

class SaveBox : public Saved {
 protected:
  BoxState State() {
    return {frm->lblPlaylistInfo_(14).Caption(), frm->txtMP3Info_(5).Visible(), frm->picPLMenu_(118).Visible(), frm->chkOverwrite().Visible()};
  }
  // Types `name` into the name box as the DJ does: the box's own change
  // handler decides what the save box offers.
  void Type(const QString& name) {
    controls::TextBox& box = frm->txtMP3Info_(5);
    // The empty case deletes a typed character, so the change handler sees the box change to
    // empty.
    if (name.isEmpty()) {
      box.setText("x");
      QTest::keyClick(&box, Qt::Key_Backspace);
      ASSERT_EQ(box.Text(), "");
      return;
    }
    box.setText({});
    // The name is typed key by key so the box's change handler runs for each character.
    QTest::keyClicks(&box, name);
    ASSERT_EQ(box.Text(), name);
  }
};

// Compares each field on its own, so a failure names the part that differs.
void ExpectState(const BoxState& got, const BoxState& want) {
  EXPECT_EQ(got.caption, want.caption);
  EXPECT_EQ(got.nameBox, want.nameBox);
  EXPECT_EQ(got.save, want.save);
  EXPECT_EQ(got.overwrite, want.overwrite);
}

const QString kEnterName = "Please enter a playlist name";

TEST_F(SaveBox, NoSongsInTheListShown) {
  // With no rows in the list shown, the box offers neither a name box nor saving.
  Type("");
  ExpectState(State(), {"No songs in current playlist", false, false, false});
}

TEST_F(SaveBox, NameStates) {
  AddRow(frm->lvwDJPlaylist(), {"1", "T", "A", "t", "g", "/m/a.mp3"});
  WriteFile(SavedFile("Taken.spl"), {});
  Type("");
  ExpectState(State(), {kEnterName, true, false, false});
  Type("f");
  ExpectState(State(), {kEnterName, true, true, false});
  // "TAKEN" matches Taken.spl regardless of case. Save is then hidden and the overwrite check box
  // is offered, unchecked.
  Type("TAKEN");
  ExpectState(State(), {"This name is already taken", true, false, true});
  EXPECT_EQ(frm->chkOverwrite().Value(), controls::vbUnchecked);
  Type("TAKENx");
  ExpectState(State(), {kEnterName, true, true, false});
  // A name that isn't a plain file name offers no Save button.
  Type("../x");
  ExpectState(State(), {kEnterName, true, false, false});
}

TEST_F(SaveBox, IPodOptionOffersSaveForAnyName) {
  AddRow(frm->lvwDJPlaylist(), {"1", "T", "A", "t", "g", "/m/a.mp3"});
  WriteFile(SavedFile("Taken.spl"), {});
  // With this option checked, a taken name still offers Save and no overwrite box. An empty name
  // still offers nothing.
  frm->chkLogOptions_(4).setValue(controls::vbChecked);
  Type("Taken");
  ExpectState(State(), {kEnterName, true, true, false});
  Type("");
  ExpectState(State(), {kEnterName, true, false, false});
}

struct KeyCase {
  // Which txtMP3Info box the key goes to.
  int index;
  QString text;
  bool selectAll;
  // The key code passed to the handler. 8 is Backspace and 13 is Enter.
  int key;
  // The key code the handler should leave behind. 0 means the key was swallowed.
  int expected;
};

class KeyPress : public Saved, public ::testing::WithParamInterface<KeyCase> {};

// The handler takes the key code by reference and sets it to 0 to swallow the key.
TEST_P(KeyPress, TypingLimits) {
  frm->txtMP3Info_(GetParam().index).setText(GetParam().text);
  if (GetParam().selectAll) frm->txtMP3Info_(GetParam().index).selectAll();
  int key = GetParam().key;
  lists->txtMP3Info_KeyPress(GetParam().index, key);
  EXPECT_EQ(key, GetParam().expected);
}

// The same keys typed into the box itself.
TEST_P(KeyPress, TypedIntoTheBox) {
  const KeyCase& c = GetParam();
  if (c.key == 13) return;  // a one-line box types nothing for Enter anyway
  OpenTagFields(*frm);
  controls::TextBox& box = frm->txtMP3Info_(c.index);
  box.setText(c.text);
  // Puts the cursor at the end, so a typed character appends.
  box.end(false);
  if (c.selectAll) box.selectAll();
  if (c.key == 8)
    QTest::keyClick(&box, Qt::Key_Backspace);
  else
    QTest::keyClicks(&box, QString(QChar(c.key)));
  QString expected = c.text;
  // Backspace removes the last character. An accepted key appends, or replaces the whole text when
  // it was selected. A swallowed key (0) leaves the text as it was.
  if (c.expected == 8) expected.chop(1);
  else if (c.expected != 0) expected = (c.selectAll ? QString() : c.text) + QChar(c.expected);
  EXPECT_EQ(box.Text(), expected);
}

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

// Sends the focus event straight to the widget, so the check doesn't depend on the window having
// real focus.
void SendFocus(QWidget& widget, bool in) {
  QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&widget, &event);
}

TEST_F(Saved, FocusOfEveryBoxSelectsItsTextAndKeepsTheFocusFlag) {
  for (int index = 0; index <= 7; ++index) {
    controls::TextBox& box = frm->txtMP3Info_(index);
    box.setText("abc");
    box.deselect();
    // Focus in selects all three characters and sets bSearchFocus. Focus out clears bSearchFocus
    // again.
    SendFocus(box, true);
    EXPECT_EQ(box.SelLength(), 3) << index;
    EXPECT_TRUE(frm->bSearchFocus) << index;
    SendFocus(box, false);
    EXPECT_FALSE(frm->bSearchFocus) << index;
  }
}

// Enter in a tag editor field saves the selected song's tags; the name box
// never does. The field asks for the selected song's path, and the panel
// button it presses asks again.
TEST_F(Saved, EnterInATagFieldAsksForTheSelectedSong) {
  const QString asked = "Selected filename: /m/a.mp3";
  OpenTagFields(*frm);
  QTest::keyClick(&frm->txtMP3Info_(0), Qt::Key_Return);  // no song selected
  AddRow(frm->lvwDJPlaylist(), {"1", "T", "A", "t", "g", "/m/a.mp3"});
  frm->lvwDJPlaylist().setSelectedItem(frm->lvwDJPlaylist().ListItems(1));
  QTest::keyClick(&frm->txtMP3Info_(5), Qt::Key_Return);
  EXPECT_EQ(Events().count(asked), 0);
  QTest::keyClick(&frm->txtMP3Info_(1), Qt::Key_Return);
  // The count of two is the field's request plus the one from the panel button it presses.
  EXPECT_EQ(Events().count(asked), 2);
}

TEST_F(Saved, CloseAllMoreMenuSubWindowsHidesTheSubPanels) {
  // Panel 101 is opened along with the sub-panels, to check the close leaves it alone.
  for (int index : {101, 111, 115, 119, 21}) frm->picPLMenu_(index).show();
  lists->CloseAllMoreMenuSubWindows();
  for (int index : {111, 115, 119, 21}) EXPECT_FALSE(frm->picPLMenu_(index).Visible()) << index;
  EXPECT_TRUE(frm->picPLMenu_(101).Visible());
}

// --- conversion ---

class Conversion : public Saved {
 protected:
  void SetUp() override {
    Saved::SetUp();
    modVariables::sPlaylistVersion = "NULL";
  }
  QString Favorite(const QString& name) { return modVariables::sBasePath + "playlists/favorites/" + name; }
};

// The old form: comma-separated quoted fields, with a quote inside a field written as CHR(34).
const QByteArray kOldRow = "\"1\",\"Say CHR(34)hiCHR(34)\",\"A\",\"t\",\"g\",\"/m/a.mp3\"\r\n";
// The new form: tab-separated fields with literal quotes, the same song as kOldRow.
const QByteArray kNewRow = "1\tSay \"hi\"\tA\tt\tg\t/m/a.mp3\r\n";

// .spl files in the saved folder, in any letter case, and .lst files in the favorites folder are
// converted. The other names are left in the old form.
TEST_F(Conversion, EveryQualifyingFileIsRewrittenInFormat2) {
  WriteFile(SavedFile("one.spl"), kOldRow);
  WriteFile(SavedFile("CAPS.SPL"), kOldRow);
  WriteFile(SavedFile("empty.spl"), {});
  WriteFile(SavedFile("other.lst"), kOldRow);
  WriteFile(SavedFile("copy.spl.bak"), kOldRow);
  WriteFile(Favorite("Dance.lst"), kOldRow);
  WriteFile(Favorite("stray.spl"), kOldRow);
  EXPECT_TRUE(lists->ConvertPreviousSavedPlaylists());
  EXPECT_EQ(ReadFile(SavedFile("one.spl")), kNewRow);
  EXPECT_EQ(ReadFile(SavedFile("CAPS.SPL")), kNewRow);
  EXPECT_EQ(ReadFile(SavedFile("empty.spl")), "");
  EXPECT_EQ(ReadFile(Favorite("Dance.lst")), kNewRow);
  for (const QString& untouched : {SavedFile("other.lst"), SavedFile("copy.spl.bak"), Favorite("stray.spl")})
    EXPECT_EQ(ReadFile(untouched), kOldRow) << untouched.toStdString();
  // A converted file's old content is copied to the preconversion folder first.
  EXPECT_EQ(ReadFile(ListFile("preconversion/saved/one.spl")), kOldRow);
  // The loading window's status label names the file being converted, here the last one.
  EXPECT_EQ(frame::frmLoading::Instance().lblLoadStatus->Caption(), "Converting: Dance.lst");
}

TEST_F(Conversion, EmptyFoldersTouchNothing) {
  // Conversion loads files through the Requests list, as the error logged for a failed load shows.
  // With nothing to convert, that list's row and the status label stay as they were.
  AddRow(frm->lvwRequests(), {"1", "req"});
  frame::frmLoading::Instance().lblLoadStatus->setCaption("before");
  EXPECT_TRUE(lists->ConvertPreviousSavedPlaylists());
  EXPECT_EQ(Column(frm->lvwRequests(), 3), QStringList{"req"});
  EXPECT_EQ(frame::frmLoading::Instance().lblLoadStatus->Caption(), "before");
}

// A conversion used to write back what a failed load left in the list.
TEST_F(Conversion, AFileThatDoesNotLoadIsKeptAndTheConversionSaysSo) {
  WriteFile(SavedFile("good.spl"), kOldRow);
  // The added row has only two fields, so loading this file fails.
  const QByteArray cut = kOldRow + "\"2\",\"U\"\r\n";
  WriteFile(SavedFile("cut.spl"), cut);
  WriteFile(Favorite("locked.lst"), kOldRow);
  // A read-only file loads but can't be written back.
  QFile(Favorite("locked.lst")).setPermissions(QFileDevice::ReadOwner);
  // Any failure makes the conversion return false. Files that failed keep their old content, and
  // the good file is still converted.
  EXPECT_FALSE(lists->ConvertPreviousSavedPlaylists());
  EXPECT_EQ(ReadFile(SavedFile("cut.spl")), cut);
  EXPECT_EQ(ReadFile(Favorite("locked.lst")), kOldRow);
  EXPECT_EQ(ReadFile(SavedFile("good.spl")), kNewRow);
  EXPECT_TRUE(Errors().contains("LoadPlaylist:lvwRequests"));
  EXPECT_TRUE(Errors().contains("SavePlaylist_v2"));
}

TEST_F(Conversion, AFileAlreadyInFormat2IsLeftAsItIs) {
  // A file already in the new form is left byte for byte as it is.
  WriteFile(SavedFile("done.spl"), kNewRow);
  EXPECT_TRUE(lists->ConvertPreviousSavedPlaylists());
  EXPECT_EQ(ReadFile(SavedFile("done.spl")), kNewRow);
}

}  // namespace
}  // namespace lists
