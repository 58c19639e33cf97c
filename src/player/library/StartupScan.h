// The start-up scan a profile asks for (PROG SETTINGS/SCANFORNEW "True",
// as a new profile starts): the media folders walked into the Library, then
// every Library row's tags read, while the loading window shows how far it
// got. REFRESH/STATUS holds "REFRESHING" meanwhile, so the library manager
// keeps still; afterwards the Library is in its file, SCANFORNEW is "False"
// and the status "RUN".
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::library {

// The whole scan; the load calls it.
void StartupScanForFiles(frmPlayer& frm);
// The walk: reads the media paths list through its copy vlmrf.tmp, empties
// the Library and walks each folder flagged "Yes". Without a list nothing
// is walked and the Library keeps its rows.
void LoadAllDirectories(frmPlayer& frm);
// Appends a row (path only) for every song file of `sPath` and its
// sub-folders, sub-folders first.
void AddDirectory(frmPlayer& frm, const QString& sPath);
// The tag pass over every Library row (ScanTagPass.cpp).
void ScanMP3Info(frmPlayer& frm);

}  // namespace player::library
