// The DJ's notes on the notes page: the note box txtNote writes every change
// of its text into the selected row of lvwNotes, as the full text and as a
// one-line display text; Add puts a new note at the top, Remove deletes the
// selected one. The notes reach their file only at power-down (NotesFile.h).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::favorites {

// The text of a note not typed yet.
inline constexpr char16_t kNotePlaceholder[] = u"Start typing!";

// The display text after the box's text became `text`, `shown` being the
// display text before: a text under 50 characters is shown whole, its line
// breaks (CR LF) as spaces; a longer one keeps the text shown and marks it
// once with " ..." while that has at most 50 characters.
QString NoteDisplayText(const QString& shown, const QString& text);

// "Add": a note reading "Start typing!" at the top, selected, its text in
// the box with the focus and wholly selected, so the first key replaces it.
void AddNewNote(frmPlayer& frm);
// "Remove": the selected note goes; the note above it (the new first one
// when the first went) is selected and loaded into the box.
void DeleteNote(frmPlayer& frm);

// The box's change: the whole text into the selected note. With no note
// selected a new one is made at the top, so that nothing typed is lost.
void txtNote_Change(frmPlayer& frm);

// The notes list's mouse-up: the selected note's full text into the box,
// the caret at its end; a note still reading "Start typing!" is selected
// whole.
void lvwNotes_MouseUp(frmPlayer& frm);

// The notes page's events: the note box, the notes list and their focus.
void WireNotes(frmPlayer& frm);

}  // namespace player::favorites
