/*
 * Hides the playlist area's pop-up panels and reports whether any of them is open. Both functions
 * walk the same two panel tables, so a panel added to kPanels or kFXPanels is both closed and
 * counted. CloseAllPLWindows runs each action as its own Trap step, then pumps events and logs.
 */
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
namespace {

constexpr int kPanels[] = {10, 11, 15, 22, 21, 34, 46, 52, 64, 100, 101, 105, 126, 127, 148};
constexpr int kFXPanels[] = {4, 5};

}  // namespace

void CloseAllPLWindows(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CloseAllPLWindows")};
  for (int index : kPanels) t.step([&] { frm.picPLMenu()(index).hide(); });
  for (int index : kFXPanels) t.step([&] { frm.picFXMenu(index).hide(); });
  t.step([&] { frm.picWatchList->hide(); });
  t.step([&] {
    // A move of files keeps running; it is only reported here, not stopped.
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
  // Lets the hides take effect before the event is logged.
  t.step([] { platform::DoEvents(); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Closed all playlist windows")); });
}

bool AnyPLWindowOpen(frmPlayer& frm) {
  for (int index : kPanels)
    if (frm.picPLMenu()(index).Visible()) return true;
  for (int index : kFXPanels)
    if (frm.picFXMenu(index).Visible()) return true;
  // Besides the two tables, the watch list and the song-info and More-menu sub-windows also count
  // as open.
  return frm.picWatchList->Visible() || songinfo::AnySongInfoSubWindowOpen(frm) ||
         frm.Playlists().AnyMoreMenuSubWindowOpen();
}

}  // namespace player::views
