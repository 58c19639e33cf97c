// Whether a song belongs to one of the window's song groups: the New
// Songs, the songs counted as played since the start, the Watch Folder list
// and the songs that got their first Most Played row since the start. Each
// group is a set of whole paths compared without regard to letter case: a
// path never matches inside a longer one, and "" belongs to no group.
#pragma once
#include <QString>
#include <QStringView>

namespace controls {
class ListView;
}
namespace player {
class frmPlayer;
}

namespace player::views {

bool CheckIfNewSong(frmPlayer& frm, QStringView path);
bool CheckForSongPlayed(frmPlayer& frm, QStringView path);
bool CheckForSongInWatchFldr(frmPlayer& frm, QStringView path);
bool CheckForSongInMostPlayed(frmPlayer& frm, QStringView path);

// Whether `list` holds a row whose Filename cell is exactly `path` (letter
// case counts). A list without a Filename column holds no song.
bool FindInPlaylist(controls::ListView& list, const QString& path);

}  // namespace player::views
