// The tag editor panel picPLMenu(11) filled from a song's tag and saved
// back into it. While the file is read or written the panel shows a waiting
// text (lblFXLabel(28)) in place of its fields (picPLMenu(141)).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Fills the fields from the song at `sFilename` (songs::TagEditor).
void LoadNewMP3Info(frmPlayer& frm, const QString& sFilename);
// Writes the fields into the song the editor was filled for; `sFilename`,
// the row selected now, only starts the save.
void SaveNewMP3Info(frmPlayer& frm, const QString& sFilename);

// An Ogg song a deck holds cannot be edited (its file is in use): true,
// with the message, for such a song.
bool RefusedWhileOnADeck(frmPlayer& frm, const QString& sFilename);

// The panel's load and save with the waiting text, window events let run
// before and after; the load then gives the Title field the focus when it
// takes it. A press that arrives meanwhile finds the editor busy and does
// nothing: false.
bool FillTagEditor(frmPlayer& frm, const QString& sFilename);
bool SaveTagEditor(frmPlayer& frm, const QString& sFilename);

}  // namespace player::songinfo
