// The save box's other two jobs: copying the songs of the list shown into
// the burning folder ~/Burn (at most 30, never over a file there, never
// through a link in its place), and writing the list shown as a
// tab-separated iPod playlist on the desktop, or in the home folder when no
// desktop folder can be made (replacing a playlist of that name).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::organiser {

void CopyFilesForBurning(frmPlayer& frm);
// `sName` as typed: a name that is no plain file name is refused with a
// message.
void SaveiPodPlaylist(frmPlayer& frm, const QString& sName);

// The folder the burn copy fills.
QString BurnFolder();

}  // namespace player::organiser
