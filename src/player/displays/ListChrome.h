// Layout the fast tick re-asserts on every run: the key-status text, the
// hidden "Shell Change" button, the ticker label and picture at the left of
// their holder, the song lists' own scroll bars hidden (the window draws its
// own), and the mouse wheel aimed at the visible list.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::displays {

// "F1: True", CR LF, "F5: False" as the keys are held.
QString KeyStatusText(bool f1, bool f5);
void ShowKeyStatus(frmPlayer& frm);
void HideCommand1(frmPlayer& frm);
void LayoutTicker(frmPlayer& frm);
void HideListScrollBars(frmPlayer& frm);
void AimWheel(frmPlayer& frm);

}  // namespace player::displays
