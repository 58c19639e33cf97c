// What the move-songs panel keeps with the main window besides its
// controls: its two song lists (0 the Watch Folder songs not chosen, 1 the
// songs to move) and the DJ's request that a running move stop. The window
// itself says whether a move runs (frmPlayer::bMovingFiles).
#pragma once
#include <QObject>
#include <array>

#include "platform/listview/ListView.h"

namespace player {
class frmPlayer;
}

namespace player::organiser {

class MoveState : public QObject {
 public:
  explicit MoveState(QObject* window) : QObject(window) { setObjectName(QStringLiteral("MoveState")); }
  std::array<controls::ListView, 2> lstvwMoveSongs;
  bool bInterruptMovingFiles = false;
};

// The window's move state, made with the panel (BuildMovePanel, in
// MovePanel.cpp).
MoveState& MoveStateOf(frmPlayer& frm);

inline controls::ListView& lstvwMoveSongs(frmPlayer& frm, int index) {
  return MoveStateOf(frm).lstvwMoveSongs.at(index);
}

}  // namespace player::organiser
