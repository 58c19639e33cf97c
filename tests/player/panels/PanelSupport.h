// Pressing the real panel buttons of the window with the mouse.
#pragma once
#include <QTest>

#include "player/window/frmPlayer.h"

namespace player_test {

// Shows the button and every container up to the window, so that the mouse
// reaches it.
inline controls::PictureBox& Reachable(player::frmPlayer& frm, int Index) {
  controls::PictureBox& button = frm.picPLMenu()(Index);
  for (QWidget* w = &button; w && w != &frm; w = w->parentWidget()) {
    w->show();
    w->raise();
  }
  return button;
}

inline QPoint Centre(QWidget& w) { return QPoint(w.width() / 2, w.height() / 2); }

inline void Press(player::frmPlayer& frm, int Index, Qt::MouseButton button = Qt::LeftButton) {
  controls::PictureBox& box = Reachable(frm, Index);
  QTest::mousePress(&box, button, {}, Centre(box));
}

inline void Release(player::frmPlayer& frm, int Index, Qt::MouseButton button = Qt::LeftButton) {
  controls::PictureBox& box = frm.picPLMenu()(Index);
  QTest::mouseRelease(&box, button, {}, Centre(box));
}

inline void ClickButton(player::frmPlayer& frm, int Index) {
  Press(frm, Index);
  Release(frm, Index);
}

// The picture the button shows, as "list:number".
inline QString Shows(player::frmPlayer& frm, int Index) {
  const pictures::Picture& p = frm.picPLMenu()(Index).Picture();
  return p.List() + ":" + QString::number(p.Number());
}

}  // namespace player_test
