#include "player/favorites/NoteEditing.h"

#include <optional>

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "lists/RowSnapshot.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::favorites {
namespace {

// The columns of a note's row.
constexpr int kNoteColumn = 1, kActualNoteColumn = 2;
// A text this long or longer is no longer shown whole.
constexpr qsizetype kShownWhole = 50;

// The focus into the note box, the caret after its last character; a note
// not typed yet is selected whole instead, so that the first key replaces
// it. Every handler of a click ends here, whatever order they come in.
void FocusToNoteBox(frmPlayer& frm) {
  controls::TextBox& box = frm.txtNote();
  box.setFocus();
  const int length = static_cast<int>(box.Text().size());
  if (box.Text() == QStringView(kNotePlaceholder)) {
    box.setSelStart(0);
    box.setSelLength(length);
  } else {
    box.setSelStart(length);
  }
}

// The box's text as a note keeps it: each line break as CR LF.
QString NoteText(frmPlayer& frm) { return frm.txtNote().Text().replace(QChar('\n'), QStringLiteral("\r\n")); }

// A new first row, selected and in view, the others numbered after it.
controls::ListItem InsertNoteAtTop(frmPlayer& frm, const QString& shown) {
  controls::ListView& notes = frm.lvwNotes();
  controls::ListItem note = notes.ListItems.Add(1, QStringLiteral("1"));
  note.setSubItems(kNoteColumn, shown);
  note.setSubItems(kActualNoteColumn, {});
  notes.setSelectedItem(note);
  note.EnsureVisible();
  frm.Playlists().ReNumberList(notes);
  return note;
}

}  // namespace

QString NoteDisplayText(const QString& shown, const QString& text) {
  if (text.size() < kShownWhole) return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  if (shown.size() <= kShownWhole && !shown.endsWith(u"...")) return shown + QStringLiteral(" ...");
  return shown;
}

void AddNewNote(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddNewNote")};
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Add New Note")); });
  if (!t.step([&] { InsertNoteAtTop(frm, QString::fromUtf16(kNotePlaceholder)); })) return;
  t.step([&] { frm.txtNote().setText(QString::fromUtf16(kNotePlaceholder)); });
  t.step([&] { FocusToNoteBox(frm); });
}

void DeleteNote(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("DeleteNote")};
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Delete Note")); });
  controls::ListView& notes = frm.lvwNotes();
  const int count = notes.ListItems.Count();
  if (count == 0 || !notes.SelectedItem()) return;
  if (count == 1) t.step([&] { frm.txtNote().setText({}); });
  int k = 0;
  if (!t.step([&] { k = lists::SelectedRowNumber(notes); })) return;
  if (!t.step([&] { notes.ListItems.Remove(k); })) return;
  frm.Playlists().ReNumberList(notes);
  if (notes.ListItems.Count() > 0)
    t.step([&] {
      const controls::ListItem neighbour = notes.ListItems(k == 1 ? 1 : k - 1);
      notes.setSelectedItem(neighbour);
      neighbour.EnsureVisible();
    });
  t.step([&] { lvwNotes_MouseUp(frm); });
}

void txtNote_Change(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("txtNote_Change")};
  const QString text = NoteText(frm);
  controls::ListView& notes = frm.lvwNotes();
  std::optional<controls::ListItem> note;
  t.step([&] { note = notes.SelectedItem(); });
  if (!note) {
    // An empty box has nothing to keep.
    if (text.isEmpty()) return;
    if (!t.step([&] { note = InsertNoteAtTop(frm, {}); })) return;
    t.step([&] { frm.txtNote().setFocus(); });
  }
  t.step([&] { note->setSubItems(kNoteColumn, NoteDisplayText(note->SubItems(kNoteColumn), text)); });
  // An emptied box leaves the full text: the note shows nothing, and its
  // text comes back into the box when it is chosen again.
  if (!text.isEmpty()) t.step([&] { note->setSubItems(kActualNoteColumn, text); });
}

void lvwNotes_MouseUp(frmPlayer& frm) {
  controls::ListView& notes = frm.lvwNotes();
  if (notes.ListItems.Count() == 0 || !notes.SelectedItem()) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lvwNotes_MouseUp")};
  int n = 0;
  if (!t.step([&] { n = lists::SelectedRowNumber(notes); })) return;
  t.step([&] { frm.txtNote().setText(notes.ListItems(n).SubItems(kActualNoteColumn)); });
  t.step([&] { FocusToNoteBox(frm); });
}

void WireNotes(frmPlayer& frm) {
  controls::TextBox& box = frm.txtNote();
  box.Change = [&frm] { txtNote_Change(frm); };
  // Typing a note must not work the decks: the key map stands aside while
  // a text box of the DJ's own has the focus.
  box.GotFocus = [&frm] {
    modVariables::bTextFocus = true;
    frm.bSearchFocus = true;
  };
  box.LostFocus = [&frm] {
    modVariables::bTextFocus = false;
    frm.bSearchFocus = false;
  };
  // The notes list only chooses: the focus goes straight on to the box.
  controls::ListView& notes = frm.lvwNotes();
  notes.Click = [&frm] {
    frm.CloseAllPLWindows();
    FocusToNoteBox(frm);
  };
  notes.DblClick = [&frm] { FocusToNoteBox(frm); };
  notes.GotFocus = [&frm] {
    modVariables::bTextFocus = true;
    FocusToNoteBox(frm);
  };
  notes.LostFocus = [] { modVariables::bTextFocus = false; };
  // Typing on the list never moves its selection.
  notes.KeyPress = [&frm](int& KeyAscii) {
    if (frm.lvwNotes().ListItems.Count() > 0) KeyAscii = 0;
  };
  notes.MouseDown = [&frm](int, int, float, float) { FocusToNoteBox(frm); };
  notes.MouseUp = [&frm](int, int, float, float) { lvwNotes_MouseUp(frm); };
}

}  // namespace player::favorites
