/*
 * Sets the ticker's look and text style. A look is a picture from imgTimerPics put into
 * picUnchanged(1). Each change of colour or alignment goes to the window's label and to the
 * stand-by mirror together.
 */
#include "player/ticker/TickerLooks.h"

#include "platform/controls/Label.h"
#include "player/ticker/StandbyMirror.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {

void ShowLook(frmPlayer& frm, int look) { frm.picUnchanged(1).setPicture(frm.imgTimerPics.ListImages(look).Picture); }

bool ShowsLook(frmPlayer& frm, int look) {
  return frm.picUnchanged(1).Picture() == frm.imgTimerPics.ListImages(look).Picture;
}

void ShowLookFor(frmPlayer& frm, const QString& type) {
  if (type == u"Simple") {
    ShowLook(frm, kPlainLook);
    frm.picMessHolder().setLeft(225);
  } else if (type == u"Player1") {
    ShowLook(frm, kDeck1Look);
    // Deck 1's look moves the window's left edge to 405; the plain and deck 2 looks use 225.
    frm.picMessHolder().setLeft(405);
  } else if (type == u"Player2") {
    ShowLook(frm, kDeck2Look);
    frm.picMessHolder().setLeft(225);
  }
}

void ColourTexts(frmPlayer& frm, long color) {
  frm.lblMessage->setForeColor(color);
  MirrorColour(frm, color);
}

void AlignTexts(frmPlayer& frm, bool centred) {
  const int alignment = centred ? controls::vbCenter : controls::vbLeftJustify;
  frm.lblMessage->setAlignment(alignment);
  MirrorAlignment(frm, alignment);
}

}  // namespace player::ticker
