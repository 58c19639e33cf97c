// A song's five loops as its per-song INI keeps them (LOOPSTART and LOOPSTOP
// of LOOP<n>INFO, whole ms, "-1" for none), and the loop page's list
// cboSongInfo(2), whose row r always shows loop r + 1.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

inline const QString kLoopStart = QStringLiteral("LOOPSTART");
inline const QString kLoopStop = QStringLiteral("LOOPSTOP");
// What the DJ is told when the per-song INI refuses a loop's change; the
// file, the list and the edited loop then stay as they were.
inline const QString kLoopNotStored = QStringLiteral("The loop could not be stored!");
inline const QString kLoopNotRemoved = QStringLiteral("The loop could not be removed!");

// `key` of loop n (1 to 5) of the song `sID` in whole ms (halves away from
// zero); -1 when it is not set, when `sID` is no song ID or n no loop
// number. A stored text that is not a number fails with a type mismatch.
double ReadLoopTime(const QString& sID, int n, const QString& key);
// Writes `key` of loop n as whole ms; true when the INI holds it.
bool WriteLoopTime(const QString& sID, int n, const QString& key, double ms);
// Removes loop n's section; true when the INI no longer has it.
bool DeleteLoop(const QString& sID, int n);

// The loop list's row of loop n: "2. START: 01:23.4, STOP: 01:31.0", or
// "2. NO LOOP" for a start of -1.
QString LoopRowText(int n, double start, double stop);
// The selected row's loop number; 0 without a selection.
int SelectedLoopNumber(frmPlayer& frm);
// Whether the loop list's selected row holds no loop ("NO LOOP" in its
// text, in any letter case).
bool NoLoopSelected(frmPlayer& frm);
// Replaces the loop list's row of loop n and selects it again, which makes
// it the edited loop (the list's selection runs LoadSelectedSongInfoLoop).
void RewriteLoopRow(frmPlayer& frm, int n, const QString& text);

}  // namespace player::songinfo
