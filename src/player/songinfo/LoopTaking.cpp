#include "player/songinfo/LoopTaking.h"

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/displays/LedDigits.h"
#include "player/panels/ButtonStates.h"
#include "player/songinfo/LoopEditor.h"
#include "player/songinfo/LoopStore.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kLoopList = 2, kLoopOutput = 3, kSkipButton = 87;
constexpr long kLightCyan = 0xFFFF80;

// Whether the output chosen as the position source has a song to take from.
// The headphones count only while they hold the page's own song: another
// song there (a deck's cue) would give a loop point of that song's
// position, stored for this one.
bool SourceHasSong(frmPlayer& frm) {
  switch (frm.cboSongInfo(kLoopOutput).ListIndex()) {
    case 0: return lngP1Stream != 0;
    case 1: return HeadphonesHoldLoopSong(frm);
    case 2: return lngP2Stream != 0;
    default: return false;
  }
}

// Loop n's bounds written as one: when the stop cannot be written, the
// start written just before goes back to what it was, and the caller says
// so; a loop taken silently with half its bounds stored would be a failure
// reported as a success, and would play from the new start to the old stop.
bool StoreLoop(const QString& sID, int n, double start, double stop) {
  const double oldStart = ReadLoopTime(sID, n, kLoopStart);
  if (!WriteLoopTime(sID, n, kLoopStart, start)) return false;
  if (WriteLoopTime(sID, n, kLoopStop, stop)) return true;
  WriteLoopTime(sID, n, kLoopStart, oldStart);
  return false;
}

}  // namespace

void SetStartForSongInfoLoops(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SetStartForSongInfoLoops")};
  if (!SourceHasSong(frm)) return;
  LoopEditorState& loop = frm.SongInfo().Loop;
  loop.dblSongInfoLoopNewStart = loop.dblLoopSkipMark;
  loop.dblSongInfoLoopNewStop = 0;
  t.step([&] { ChangeSongInfoLoopStartDigits(frm, displays::LedTimeText(loop.dblLoopSkipMark / 1000)); });
  loop.dblTempLoopStart = -1;
  loop.dblTempLoopStop = 0;
  t.step([&] { panels::ShowButtonValue(frm, kSkipButton, panels::kValueA); });
  loop.bSkippingLoop = false;
  frm.bSettingTempLoopStop = true;
}

void SetStopForSongInfoLoops(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SetStopForSongInfoLoops")};
  if (!frm.bSettingTempLoopStop) return;
  LoopEditorState& loop = frm.SongInfo().Loop;
  const double start = loop.dblSongInfoLoopNewStart, stop = loop.dblLoopSkipMark;
  if (stop - start < kShortestLoopMs) {
    frame::AddNewBasicMessage(kLoopTooShort);
    return;
  }
  const int n = SelectedLoopNumber(frm);
  if (n < 1) return;
  bool stored = false;
  if (!t.step([&] { stored = StoreLoop(frm.sTempLoopID, n, start, stop); })) return;
  if (!stored) {
    frame::AddNewBasicMessage(kLoopNotStored);
    return;
  }
  loop.dblSongInfoLoopNewStop = stop;
  if (HeadphonesHoldLoopSong(frm)) {
    decks::DeckSound hp(3);
    t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, true); });
    t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, start); });
  }
  // Selecting the rewritten row loads the stored loop as the edited one.
  t.step([&] { RewriteLoopRow(frm, n, LoopRowText(n, start, stop)); });
  t.step([&] { LoadSelectedSongInfoLoop(frm, frm.sTempLoopID); });
  t.step([&] { DrawEmptyLoopStrip(frm, kLightCyan); });
  t.step([&] { frm.cboSongInfo(kLoopList).setEnabled(true); });
  t.step([&] { frm.cboSongInfo(kLoopOutput).setEnabled(true); });
  loop.bSkippingLoop = false;
  t.step([&] { panels::ShowButtonValue(frm, kSkipButton, panels::kValueA); });
}

}  // namespace player::songinfo
