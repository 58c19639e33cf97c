// A deck's song message: composed from the song's tags and its per-song INI
// file and put on the ticker at once, with the deck's look, in two versions:
// the ticker's, fitted to its window, and the stand-by window's, cut again
// to its narrower panel. Composed afresh at every call, so a click on a
// deck's info corner shows the song's current play data.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::ticker {

// `iPlayer` alone chooses the deck (1 or 2); `sType` is not consulted. The
// ticker is left scrolling the message, pass 1 of 2, whatever it showed.
void LoadPlayerMessage(frmPlayer& frm, int iPlayer, const QString& sType);

}  // namespace player::ticker
