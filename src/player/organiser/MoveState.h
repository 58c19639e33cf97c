// What the move-songs panel keeps with the main window besides its
// controls: its two song lists (0 the Watch Folder songs not chosen, 1 the
// songs to move), the DJ's request that a running move stop, the song in
// hand, and whether this start has followed the move record. The window
// itself says whether a move runs (frmPlayer::bMovingFiles).
#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "platform/listview/ListView.h"
#include "player/organiser/MoveRecord.h"

namespace player {
class frmPlayer;
}

namespace player::organiser {

class MoveState : public QObject {
 public:
  explicit MoveState(QObject* window) : QObject(window) { setObjectName(QStringLiteral("MoveState")); }
  std::array<controls::ListView, 2> lstvwMoveSongs;
  bool bInterruptMovingFiles = false;
  // The song whose file has moved while the lists do not all follow it yet,
  // by its old and new path: from its move until its follow is done.
  std::optional<MovedSong> songInHand;
  // Set once the record of moves cut short has been followed at this start
  // (MoveReplay.h); till then Power Down keeps the record, whatever it
  // writes, since the lists it writes do not follow those moves.
  bool moveRecordFollowed = false;
};

// The window's move state, made with the panel (BuildMovePanel, in
// MovePanel.cpp).
MoveState& MoveStateOf(frmPlayer& frm);

inline controls::ListView& lstvwMoveSongs(frmPlayer& frm, int index) {
  return MoveStateOf(frm).lstvwMoveSongs.at(index);
}

}  // namespace player::organiser
