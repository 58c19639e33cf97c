// The cue page's song and its edited cue: opening the page for a song
// (its five cues listed, the song paused in the headphones at cue 1), and
// the edited cue that follows the cue list's selection with its LED digits
// and the default-cue button.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Fills the cue page for `sFilename`: gives the song an ID and a per-song
// INI when it has none, lists its five cues with cue 1 edited and opens it
// on the headphones, paused at that cue. False, with the page as it was,
// for a missing file, a file that is neither MP3 nor Ogg, or a song whose
// ID and INI cannot be made.
bool LoadNewCueInfo(frmPlayer& frm, const QString& sFilename);

// Makes the selected row's cue the edited cue: dblTempCueStart (0 for a
// cue not set), the digits and the default-cue button, from the INI of `sID`.
void EditSelectedCue(frmPlayer& frm, const QString& sID);
// Draws a "mm:ss.t" time into the cue digits; LoadNoTempCue draws 00:00.0.
void ChangeCueStartDigits(frmPlayer& frm, const QString& sTime);
void LoadNoTempCue(frmPlayer& frm);

// Whether the headphones still hold the stream the cue page opened: not
// closed since, and not given to a deck's song.
bool HeadphonesHoldCueSong(frmPlayer& frm);

}  // namespace player::songinfo
