// The notes file, config/options/notes.lst: one record per note, top note
// first, of two quoted texts, the display text and the full text, each
// with every double quote stored as "CHR(34)". The full text keeps its line
// breaks inside its quotes, so a note of several lines spans several lines
// of the file. Read when the window loads, written at power-down.
#pragma once
#include "lists/Playlists.h"

namespace player {
class frmPlayer;
}

namespace player::favorites {

// Appends the file's notes to lvwNotes, numbered. A missing file leaves
// the list as it is. A file whose last record is cut short is reported and
// fails the load (the notes before it stay), so that power-down does not
// write the file over with fewer notes than it holds.
lists::LoadResult LoadNoteList(frmPlayer& frm);
// Rewrites the notes file from lvwNotes; a failed save keeps the old file
// and is reported; false then.
bool SaveNoteList(frmPlayer& frm);

}  // namespace player::favorites
