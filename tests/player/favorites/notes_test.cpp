// The notes page on the real window: Add and Remove through their labels,
// notes typed into the note box with the keys, the notes list's clicks, and
// the notes file read at the start and written at power-down.
#include <QPlainTextEdit>

#include "player/favorites/FavoritesTest.h"
#include "player/favorites/NoteEditing.h"
#include "player/panels/PanelSupport.h"

namespace player_test {
namespace {

constexpr int kAddLabel = 4, kRemoveLabel = 5;
constexpr int kNextListButton = 145;

class Notes : public FavoritesTest {
 protected:
  player::frmPlayer& OnNotesPage() {
    player::frmPlayer& frm = Active();
    player::views::ShowPage(frm, kNotesPage);
    return frm;
  }
  void ClickLabel(int index) {
    controls::Label& label = Window().lblPlaylistInfo()(index);
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
    QCoreApplication::processEvents();  // what the click queued
  }
  void ClickNote(int row, Qt::MouseButton button = Qt::LeftButton) {
    ClickWith(Window().lvwNotes(), row, button);
    QCoreApplication::processEvents();
  }
  void WriteNotes(const QByteArray& bytes) { WriteFile(Profile("config/options/notes.lst"), bytes); }
  QByteArray NotesFile() { return ReadFile(Profile("config/options/notes.lst")); }
  // The box's text as the DJ sees it, one LF a line break.
  QString Box() { return Window().txtNote().Text(); }
  QString BoxSelection() {
    const controls::TextBox& box = Window().txtNote();
    return box.Text().mid(box.SelStart(), box.SelLength());
  }
  bool CaretAtEnd() {
    const controls::TextBox& box = Window().txtNote();
    return box.SelLength() == 0 && box.SelStart() == box.Text().size();
  }
  QStringList Shown() { return Column(Window().lvwNotes(), 1); }
  QStringList Full() { return Column(Window().lvwNotes(), 2); }
};

// Notes typed on the page, one of them over two lines, are in the file
// after power-down and come back whole at the next start.
TEST_F(Notes, TypedNotesSurvivePowerDownWhole) {
  player::frmPlayer& frm = OnNotesPage();
  ClickLabel(kAddLabel);
  Type("Buy strings");
  ClickLabel(kAddLabel);
  Type("Call \"Ann\"\nabout Friday");
  EXPECT_EQ(Column(frm.lvwNotes(), 0), QStringList({"1", "2"}));
  EXPECT_EQ(Shown(), QStringList({"Call \"Ann\" about Friday", "Buy strings"}));
  EXPECT_EQ(Full(), QStringList({"Call \"Ann\"\r\nabout Friday", "Buy strings"}));

  frm.PowerDownVelmora();
  EXPECT_EQ(NotesFile(),
            "\"Call CHR(34)AnnCHR(34) about Friday\",\"Call CHR(34)AnnCHR(34)\r\nabout Friday\"\r\n"
            "\"Buy strings\",\"Buy strings\"\r\n");
  frm.lvwNotes().ListItems.Clear();
  Load();
  EXPECT_EQ(Column(frm.lvwNotes(), 0), QStringList({"1", "2"}));
  EXPECT_EQ(Shown(), QStringList({"Call \"Ann\" about Friday", "Buy strings"}));
  EXPECT_EQ(Full(), QStringList({"Call \"Ann\"\r\nabout Friday", "Buy strings"}));
  EXPECT_TRUE(Errors().isEmpty()) << Errors().toStdString();
}

TEST_F(Notes, TheDisplayTextShowsAShortNoteOnOneLineAndMarksALongOneOnce) {
  const QString forty9(49, 'a'), fifty(50, 'a');
  const QString shown50 = QString(46, 'b') + " b.x";
  struct Case {
    const char* what;
    QString shown, text, expected;
  } cases[] = {
      {"short", "", "abc", "abc"},
      {"line break", "", "five\r\nseven!!", "five seven!!"},
      {"lone CR and LF stay", "", "a\rb\nc", "a\rb\nc"},
      {"49 shown whole", "x", forty9, forty9},
      {"50 marks the shown text", forty9, fifty, forty9 + " ..."},
      {"a marked text stays", forty9 + " ...", fifty + "a", forty9 + " ..."},
      {"50 shown takes the mark", shown50, fifty, shown50 + " ..."},
      {"51 shown stays", shown50 + "c", fifty, shown50 + "c"},
      {"shown ending in ... stays", "ends...", fifty, "ends..."},
      {"erased", "old", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(player::favorites::NoteDisplayText(c.shown, c.text), c.expected) << c.what;
}

TEST_F(Notes, AddPutsAPlaceholderOnTopReadyToBeTypedOver) {
  WriteNotes("\"A\",\"A\"\r\n\"B\",\"B\"\r\n");
  player::frmPlayer& frm = OnNotesPage();
  ClickLabel(kAddLabel);
  EXPECT_EQ(Column(frm.lvwNotes(), 0), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Shown(), QStringList({"Start typing!", "A", "B"}));
  ASSERT_TRUE(frm.lvwNotes().SelectedItem());
  EXPECT_EQ(frm.lvwNotes().SelectedItem()->Index(), 1);
  EXPECT_EQ(Box(), "Start typing!");
  EXPECT_TRUE(frm.txtNote().hasFocus());
  EXPECT_EQ(BoxSelection(), "Start typing!");
  EXPECT_TRUE(Events().contains("Add New Note"));
  Type("x");
  EXPECT_EQ(Shown(), QStringList({"x", "A", "B"}));
}

// Add and Remove are dark grey buttons that turn light grey while the mouse
// button is held on them; the note is added or removed by the click.
TEST_F(Notes, AddAndRemoveLookPressedWhileHeld) {
  WriteNotes("\"A\",\"A\"\r\n");
  player::frmPlayer& frm = OnNotesPage();
  for (int index : {kAddLabel, kRemoveLabel}) {
    SCOPED_TRACE(index);
    controls::Label& label = frm.lblPlaylistInfo()(index);
    EXPECT_EQ(label.BackStyle(), controls::vbOpaque);
    EXPECT_EQ(label.BackColor(), 0x404040);
    QTest::mousePress(&label, Qt::LeftButton, {}, label.rect().center());
    EXPECT_EQ(label.BackColor(), 0xC0C0C0);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, label.rect().center());
    EXPECT_EQ(label.BackColor(), 0x404040);
  }
}

// A click into the box over a note just added leaves its placeholder
// selected, so that what the DJ types replaces it.
TEST_F(Notes, AClickIntoANewNoteTypesOverItsPlaceholder) {
  player::frmPlayer& frm = OnNotesPage();
  ClickLabel(kAddLabel);
  QWidget* text = qobject_cast<QPlainTextEdit*>(frm.txtNote().focusProxy())->viewport();
  QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
  EXPECT_EQ(BoxSelection(), "Start typing!");
  Type("Play the Ogg");
  EXPECT_EQ(Full(), QStringList{"Play the Ogg"});
}

// The 50th character typed marks the display text; later ones leave it.
TEST_F(Notes, ALongNoteIsShownShortenedWhileItsFullTextFollowsEveryKey) {
  OnNotesPage();
  ClickLabel(kAddLabel);
  Type(QString(49, 'n'));
  EXPECT_EQ(Shown().first(), QString(49, 'n'));
  Type("nn");
  EXPECT_EQ(Shown().first(), QString(49, 'n') + " ...");
  EXPECT_EQ(Full().first(), QString(51, 'n'));
}

TEST_F(Notes, RemoveTakesTheSelectedNoteAndShowsItsNeighbour) {
  struct Case {
    int removed;
    QStringList left;
    int selected;
  } cases[] = {
      {1, {"B", "C"}, 1},
      {2, {"A", "C"}, 1},
      {3, {"A", "B"}, 2},
  };
  player::frmPlayer& frm = OnNotesPage();
  controls::ListView& notes = frm.lvwNotes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    notes.ListItems.Clear();
    for (const char* text : {"A", "B", "C"}) {
      controls::ListItem note = notes.ListItems.Add(QString::number(notes.ListItems.Count() + 1));
      note.setSubItems(1, text);
      note.setSubItems(2, QString(text) + "\r\nfull");
    }
    ClickNote(c.removed);
    ClickLabel(kRemoveLabel);
    QStringList full;
    for (const QString& note : c.left) full << note + "\r\nfull";
    EXPECT_EQ(Full(), full);
    EXPECT_EQ(Column(notes, 0), QStringList({"1", "2"}));
    ASSERT_TRUE(notes.SelectedItem());
    EXPECT_EQ(notes.SelectedItem()->Index(), c.selected);
    EXPECT_EQ(Box(), c.left[c.selected - 1] + "\nfull");
  }
  ClickNote(1);
  ClickLabel(kRemoveLabel);
  ClickNote(1);
  ClickLabel(kRemoveLabel);
  EXPECT_EQ(notes.ListItems.Count(), 0);
  EXPECT_EQ(Box(), "");
  const qsizetype deletes = Events().count("Delete Note");
  ClickLabel(kRemoveLabel);
  EXPECT_EQ(Events().count("Delete Note"), deletes + 1);
  EXPECT_TRUE(Errors().isEmpty()) << Errors().toStdString();
}

// Clicking a note loads its full text, the caret after its last line; a
// note not typed yet is selected whole so that typing replaces it.
TEST_F(Notes, ClickingANoteLoadsItForEditing) {
  WriteNotes("\"Start typing!\",\"Start typing!\"\r\n\"Call Ann about Friday\",\"Call Ann\r\nabout Friday\"\r\n");
  player::frmPlayer& frm = OnNotesPage();
  ClickNote(2, Qt::RightButton);
  EXPECT_EQ(Box(), "Call Ann\nabout Friday");
  EXPECT_TRUE(frm.txtNote().hasFocus());
  EXPECT_TRUE(CaretAtEnd());
  ClickNote(1);
  EXPECT_EQ(BoxSelection(), "Start typing!");
  Type("Y");
  EXPECT_EQ(Shown(), QStringList({"Y", "Call Ann about Friday"}));
  // Letters typed with the list focused change nothing: they go to the box.
  EXPECT_EQ(Full(), QStringList({"Y", "Call Ann\r\nabout Friday"}));
}

// After the start no note is chosen, the first one included, and the notes
// list taking the focus (the page brought up with the list arrow) chooses
// none either: Remove takes no note, the text typed into the empty box
// starts a note of its own at the top, and the first note keeps its text
// through power-down.
TEST_F(Notes, TypingWithNoNoteSelectedKeepsTheText) {
  WriteNotes("\"A\",\"A full\"\r\n");
  player::frmPlayer& frm = Active();
  for (int presses = 0; frm.iViewPLIndex != kNotesPage && presses <= 11; ++presses) ClickButton(frm, kNextListButton);
  ASSERT_EQ(frm.iViewPLIndex, kNotesPage);
  controls::ListView& notes = frm.lvwNotes();
  EXPECT_FALSE(notes.SelectedItem());
  EXPECT_FALSE(notes.ListItems(1).Selected());
  ClickLabel(kRemoveLabel);
  EXPECT_EQ(Full(), QStringList{"A full"});
  QTest::mouseClick(qobject_cast<QPlainTextEdit*>(frm.txtNote().focusProxy())->viewport(), Qt::LeftButton);
  ASSERT_TRUE(frm.txtNote().hasFocus());
  Type("hi");
  EXPECT_EQ(Shown(), QStringList({"hi", "A"}));
  EXPECT_EQ(Full(), QStringList({"hi", "A full"}));
  EXPECT_EQ(Column(frm.lvwNotes(), 0), QStringList({"1", "2"}));
  frm.PowerDownVelmora();
  EXPECT_EQ(NotesFile(), "\"hi\",\"hi\"\r\n\"A\",\"A full\"\r\n");
  EXPECT_TRUE(Errors().isEmpty()) << Errors().toStdString();
}

// "/" typed into a note is part of the note, not the start of a command.
TEST_F(Notes, TypingANoteLeavesTheKeyCommandsAlone) {
  player::frmPlayer& frm = OnNotesPage();
  ClickLabel(kAddLabel);
  Type("a/b");
  EXPECT_FALSE(frm.bCommandMode);
  EXPECT_EQ(Full(), QStringList{"a/b"});
}

// Emptying the box empties the shown text only: the note keeps its full
// text, which comes back into the box when the note is chosen again.
TEST_F(Notes, AnEmptiedBoxKeepsTheNotesFullText) {
  WriteNotes("\"Old\",\"Old\"\r\n\"Other\",\"Other\"\r\n");
  player::frmPlayer& frm = OnNotesPage();
  ClickNote(1);
  frm.txtNote().setSelStart(0);
  frm.txtNote().setSelLength(3);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(Shown(), QStringList({"", "Other"}));
  EXPECT_EQ(Full(), QStringList({"Old", "Other"}));
  ClickNote(2);
  ClickNote(1);
  EXPECT_EQ(Box(), "Old");
  EXPECT_EQ(Shown(), QStringList({"Old", "Other"}));
  frm.PowerDownVelmora();
  EXPECT_EQ(NotesFile(), "\"Old\",\"Old\"\r\n\"Other\",\"Other\"\r\n");
}

// A file whose last note lacks its full text: the error is reported, the
// notes before it load, and power-down keeps the file as it was.
TEST_F(Notes, ANotesFileCutShortIsReportedAndKept) {
  const QByteArray cut = "\"A\",\"A full\"\r\n\"B\"";
  WriteNotes(cut);
  player::frmPlayer& frm = Active();
  EXPECT_TRUE(Errors().contains("LoadNoteList")) << Errors().toStdString();
  EXPECT_TRUE(Errors().contains("Input past end of file")) << Errors().toStdString();
  EXPECT_EQ(Full(), QStringList{"A full"});
  frm.PowerDownVelmora();
  EXPECT_EQ(NotesFile(), cut);
}

// More notes than a 16-bit counter holds load, number and save whole.
TEST_F(Notes, ThirtyThreeThousandNotesComeAndGoWhole) {
  QByteArray many;
  for (int i = 1; i <= 33000; ++i) many += "\"n" + QByteArray::number(i) + "\",\"full " + QByteArray::number(i) + "\"\r\n";
  WriteNotes(many);
  player::frmPlayer& frm = Active();
  controls::ListView& notes = frm.lvwNotes();
  ASSERT_EQ(notes.ListItems.Count(), 33000);
  EXPECT_EQ(notes.ListItems(33000).Text(), "33000");
  EXPECT_EQ(notes.ListItems(33000).SubItems(2), "full 33000");
  frm.PowerDownVelmora();
  EXPECT_EQ(NotesFile(), many);
}

}  // namespace
}  // namespace player_test
