#include "player/views/CloseAllPLWindows.h"

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "player/songinfo/CuePreListen.h"
#include "player/songinfo/LoopPreview.h"
#include "player/songinfo/SongInfoWindows.h"
#include "player/window/frmPlayer.h"

namespace player::views {

void CloseAllPLWindows(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CloseAllPLWindows")};
  for (int index : {10, 11, 15, 22, 21, 34, 46, 52, 64, 100, 101, 105, 126, 127, 148})
    t.step([&] { frm.picPLMenu()(index).hide(); });
  for (int index : {4, 5}) t.step([&] { frm.picFXMenu(index).hide(); });
  t.step([&] { frm.picWatchList->hide(); });
  t.step([&] {
    if (frm.bMovingFiles)
      frame::AddNewMessage(QStringLiteral("Moving of files is still in operation..."), QStringLiteral("Simple"), true,
                           false, QStringLiteral("Crit"), 1, 5, true);
  });
  t.step([&] { songinfo::CloseAllSongInfoSubWindows(frm); });
  t.step([&] { frm.Playlists().CloseAllMoreMenuSubWindows(); });
  t.step([&] {
    if (frm.bPlayingTempCue) songinfo::StopPlayingForCuePoint(frm);
  });
  t.step([&] {
    if (frm.bPlayingTempLoop) songinfo::StopPlayingForSongInfoLoop(frm);
  });
  t.step([] { platform::DoEvents(); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Closed all playlist windows")); });
}

}  // namespace player::views
