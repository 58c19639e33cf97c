// The loop page's commands that need no pre-listen (declared with the
// editor in LoopEditor.h): Remove, the one-second steps and the strip's seek.
#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/songinfo/LoopEditor.h"
#include "player/songinfo/LoopStore.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/songinfo/TimeStrip.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kLoopStrip = 80;

// One step of the headphones (ms) or, with skip audition, of the mark.
void Step(frmPlayer& frm, const QString& procedure, int direction) {
  frame::Trap t{QStringLiteral("frmPlayer"), procedure};
  LoopEditorState& loop = frm.SongInfo().Loop;
  if (loop.bSkippingLoop) {
    loop.dblLoopSkipMark += direction * 50;
    return;
  }
  if (!HeadphonesHoldLoopSong(frm)) return;
  decks::DeckSound hp(3);
  t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, hp.FSOUND_Stream_GetTime(lngHPStream) + direction * 1000.0); });
}

}  // namespace

void DeleteSongInfoLoop(frmPlayer& frm, const QString& sID, int iLoopNum) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("DeleteSongInfoLoop")};
  if (frm.bPlayingTempLoop) return;
  // A loop the INI still holds keeps its row.
  bool deleted = false;
  if (!t.step([&] { deleted = DeleteLoop(sID, iLoopNum); })) return;
  if (!deleted) return frame::AddNewBasicMessage(kLoopNotRemoved);
  t.step([&] { RewriteLoopRow(frm, iLoopNum, LoopRowText(iLoopNum, -1, -1)); });
  t.step([&] { LoadSelectedSongInfoLoop(frm, sID); });
  if (!HeadphonesHoldLoopSong(frm)) return;
  decks::DeckSound hp(3);
  t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, true); });
  t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, 0); });
}

void SongInfoLoopRewind(frmPlayer& frm) { Step(frm, QStringLiteral("SongInfoLoopRewind"), -1); }

void SongInfoLoopFastForward(frmPlayer& frm) { Step(frm, QStringLiteral("SongInfoLoopFastForward"), 1); }

void TempSongInfoAdjTime(frmPlayer& frm, float X) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TempSongInfoAdjTime")};
  if (!frm.bPlayingTempLoop || !HeadphonesHoldLoopSong(frm)) return;
  t.step([&] { SeekOnStrip(frm.picPLMenu()(kLoopStrip), X, frm.SongInfo().Loop.iTempProgMax, 3, lngHPStream); });
}

}  // namespace player::songinfo
