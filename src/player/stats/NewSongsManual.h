// Adding a song to the New Songs list by hand (the Send To menu's New
// Songs entry): an MP3 or Ogg song gets a new row dated today, or, when its
// path is there already, that row's date is renewed. The list is written
// at power-down.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::stats {

void AddToNewSongsManual(frmPlayer& frm, const QString& sFile);

}  // namespace player::stats
