// Filling the tag editor panel picPLMenu(11) from a song's tag. The tag
// editor's window side comes with the song-info panel; until then the
// panel opens with its fields as they are.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

void LoadNewMP3Info(frmPlayer& frm, const QString& sFilename);

}  // namespace player::songinfo
