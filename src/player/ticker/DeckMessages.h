// A deck's song message in the ticker, as the decks reach it. The ticker's
// own issue brings the message queue; until then there is no scrolling deck
// message to end.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::ticker {

// When the ticker scrolls the song message of type `sType` ("Player1",
// "Player2") right now, ends it and lets the ticker go on with the next one.
void EndScrollingDeckMessage(frmPlayer& frm, const QString& sType);

}  // namespace player::ticker
