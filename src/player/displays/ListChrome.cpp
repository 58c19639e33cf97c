/*
 * Per-tick upkeep of the window's face: the key-status caption, the hidden Command1 button, the
 * ticker's position, the list scroll bars and the mouse wheel's target. Most steps compare before
 * they set, so a tick that finds things already right changes nothing. AimWheel alone hooks the
 * wheel again on every call.
 */
#include "player/displays/ListChrome.h"

#include "platform/listview/ListViewWidget.h"
#include "player/ticker/TickerTickSteps.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

namespace {
QString Word(bool held) { return held ? QStringLiteral("True") : QStringLiteral("False"); }

void HideBars(controls::ListView& list) {
  // A list without a view yet is skipped, and the next call tries again.
  if (!list.HasView()) return;
  controls::ListViewWidget* view = list.View();
  if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
}  // namespace

QString KeyStatusText(bool f1, bool f5) {
  return QStringLiteral("F1: ") + Word(f1) + QStringLiteral("\r\nF5: ") + Word(f5);
}

void ShowKeyStatus(frmPlayer& frm) {
  const QString text = KeyStatusText(frm.bF1Pressed, frm.bF5Pressed);
  if (frm.lblKeyStatus->Caption() != text) frm.lblKeyStatus->setCaption(text);
}

void HideCommand1(frmPlayer& frm) {
  if (frm.Command1->Visible()) frm.Command1->hide();
}

void LayoutTicker(frmPlayer& frm) {
  if (frm.lblMessage->Left() != 0) frm.lblMessage->setLeft(0);
  if (frm.lblMessage->Width() != frm.picMessHolder().Width()) frm.lblMessage->setWidth(frm.picMessHolder().Width());
  ticker::LayoutStandbyTicker();
  // The ticker's inner picture sits at the left of the one that frames it.
  controls::PictureBox& inner =
      frm.picMessHolder().parentWidget() == &frm.picMainMessage() ? frm.picMessHolder() : frm.picMainMessage();
  if (inner.Left() != 0) inner.setLeft(0);
}

void HideListScrollBars(frmPlayer& frm) {
  if (controls::ListView* list = frm.Playlists().GetVisibleList()) HideBars(*list);
  // The favourites' section list and its song list are handled only while the section view is
  // showing.
  if (frm.lvwFavSections().HasView() && frm.lvwFavSections().View()->isVisible()) {
    HideBars(frm.lvwFavSecSongs(0));
    HideBars(frm.lvwFavSections());
  }
}

void AimWheel(frmPlayer& frm) {
  controls::ListView* list = frm.Playlists().GetVisibleList();
  if (!list || !list->HasView()) return;
  // Disabled before the capture window changes and enabled after, so the wheel follows whichever
  // list is visible now; with no visible list the old target stays.
  frm.PlaylistWheel.DisableWheel();
  frm.PlaylistWheel.sethWndCapture(list->View());
  frm.PlaylistWheel.EnableWheel();
}

}  // namespace player::displays
