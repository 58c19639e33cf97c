// The save box's other two jobs: copying the list shown into the burning
// folder, and writing it as a text list for an iPod on the desktop. They
// come with the file organiser's burning and iPod work; until then they do
// nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::organiser {

void CopyFilesForBurning(frmPlayer& frm);
// `sName` is one plain file name (checked by the caller).
void SaveiPodPlaylist(frmPlayer& frm, const QString& sName);

}  // namespace player::organiser
