// The attached iPod's songs in the iPod list: the iPod is the first mounted
// removable volume holding iPod_Control/iTunes/iTunesDB, whose song
// database is read (never written) into iPod::iPodSongs.
#pragma once
#include <QString>
#include <vector>

#include "songs/IPodDatabase.h"

namespace iPod {

// The mount folder of the iPod the last load found; empty before the first
// load and after a load that found none. Songs whose path begins with it
// lie on the iPod.
extern QString sIPodDrive;
// The last load found an iPod, and read its whole database.
extern bool bIPodFound;
extern bool bIPodLoaded;
// The songs of the last load whose files lie on the iPod, in the
// database's order (element 0 is the first song), and its damage note: why
// its read ended early and how many tracks were left out for lying outside
// the iPod ("" when neither happened).
extern std::vector<songs::iPodSong> iPodSongs;
extern QString sDamage;

// Whether `path` lies on the iPod: the mount folder itself or anything
// under it. Nothing does while no iPod has been found.
bool OnTheIPod(const QString& path);

}  // namespace iPod

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Finds the iPod and reads its songs, telling its progress in the iPod
// bar's status line.
void LoadiPodDatabase(frmPlayer& frm);

// The iPod bar's refresh button: the iPod list shows the iPod's MP3 songs.
void AddiPodRefresh(frmPlayer& frm);

// Makes the iPod bar's status line and its title (the refresh button is
// the playlist panel's).
void BuildIPodBar(frmPlayer& frm);

}  // namespace player::organiser
