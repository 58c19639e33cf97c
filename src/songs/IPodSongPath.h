// Where an iPod track's file lies: the iPod's mount folder followed by the
// track's location ("/iPod_Control/Music/F05/ABCD.mp3"). The database comes
// from the volume, not from the player, so a location is taken only when it
// names a file inside the mount: it begins with "/", none of its levels is
// empty, "." or "..", or holds a control character, and no link on its way
// leads out of the mount (nor nowhere). A song list row, and with it Remove
// and the song ID written on loading, then acts on the iPod's own file.
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "songs/IPodDatabase.h"

namespace songs {

// The row path of the track at `location` on the iPod mounted at `mount`,
// or nothing when the location leads off the iPod.
std::optional<QString> IPodSongPath(const QString& mount, const QString& location);

// Sets each song's row path (`sPath`) and leaves out the songs whose
// location leads off the iPod; gives how many were left out.
qsizetype KeepSongsOnTheIPod(std::vector<iPodSong>& songs, const QString& mount);

}  // namespace songs
