// The stand-by window's copy of the ticker. Every display of the main
// ticker is mirrored there: the text wrapped to the stand-by window's own
// width, its colour and alignment, the panel moving with the main one, and
// the logo when the ticker falls idle.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::ticker {

// A display starts: the text (wrapped here to the mirror's width) goes up
// just below the mirror's window, which loses its idle picture.
void MirrorStart(frmPlayer& frm, const QString& sMessage);
// The same with a text already fitted by the caller (a deck's song message).
void MirrorStartFitted(frmPlayer& frm, const QString& sFitted);
// The mirror's panel moves up with the main one and wraps by its own height.
void MirrorStep(frmPlayer& frm);
// The ticker falls idle: panel hidden, logo shown.
void MirrorIdle(frmPlayer& frm);
void MirrorColour(frmPlayer& frm, long color);
void MirrorAlignment(frmPlayer& frm, int alignment);

}  // namespace player::ticker
