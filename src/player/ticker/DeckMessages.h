// A deck's song message: composed from the song's tags and its per-song
// INI file and put on the ticker at once, with the deck's look. Its own
// work comes later; the queue already keeps the deck's marker row for it.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::ticker {

void LoadPlayerMessage(frmPlayer& frm, int iPlayer, const QString& sType);

}  // namespace player::ticker
