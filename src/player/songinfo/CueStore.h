// A song's five cue points as its per-song INI keeps them (CUESTART of
// CUE<n>INFO, whole ms, "-1" for none; DEFAULTCUE of CUEINFO), and the cue
// page's list cboSongInfo(0), whose row r always shows cue r + 1.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// What the DJ is told when the per-song INI refuses a cue's change; the
// file, the list and the edited cue then stay as they were.
inline const QString kCueNotStored = QStringLiteral("The cue point could not be stored!");
inline const QString kCueNotRemoved = QStringLiteral("The cue point could not be removed!");

// Cue n (1 to 5) of the song `sID` in whole ms (halves away from zero);
// -1 when it is not set, when `sID` is no song ID or n no cue number. A
// stored text that is not a number fails with a type mismatch.
double ReadCueStart(const QString& sID, int n);
// The song's default cue number as stored ("-1" for none).
QString ReadDefaultCue(const QString& sID);
// Writes CUESTART of cue n, or DEFAULTCUE; true when the INI holds it.
bool WriteCueStart(const QString& sID, int n, const QString& value);
bool WriteDefaultCue(const QString& sID, const QString& value);

// The cue list's row of cue n: "3. CUE: 01:23.4", or "2. NO CUE" for -1.
QString CueRowText(int n, double ms);
// The selected row's cue number; 0 without a selection.
int SelectedCueNumber(frmPlayer& frm);
// Replaces the cue list's row of cue n and selects it again, which makes it
// the edited cue (the list's selection runs EditSelectedCue).
void RewriteCueRow(frmPlayer& frm, int n, const QString& text);

}  // namespace player::songinfo
