#include "player/songinfo/LoopPreview.h"

#include <cmath>

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/SongOpening.h"
#include "player/panels/ButtonStates.h"
#include "player/songinfo/HeadphoneSong.h"
#include "player/songinfo/LoopEditor.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kLoopList = 2, kLoopOutput = 3, kHeadphones = 1, kSkipButton = 87;
// A pre-listened loop goes back to its start this long before its stop, as
// a loop in a deck does.
constexpr double kLoopBackLeadMs = 90;
// The song has ended once its position is this close to its length.
constexpr double kEndMarginMs = 2;

// The page's song opened afresh on the headphones, at the edited loop's
// start; a song they cannot play is said so.
bool OpenAfresh(frmPlayer& frm, frame::Trap& t) {
  LoopEditorState& loop = frm.SongInfo().Loop;
  if (!OpenSongOnHeadphones(frm, loop.sTempLoopFile, t)) {
    if (!t.left()) frame::AddNewBasicMessage(decks::kNoSound);
    return false;
  }
  decks::DeckSound hp(3);
  loop.lngLoopStream = lngHPStream;
  t.step([&] { loop.dblSongLength = hp.FSOUND_Stream_GetLengthMs(lngHPStream); });
  loop.iTempProgMax = static_cast<int>(std::lround(loop.dblSongLength / 1000));
  loop.iTempProgMin = 0;
  if (loop.dblTempLoopStart > 0) t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, loop.dblTempLoopStart); });
  return !t.left();
}

void Seek(decks::DeckSound& hp, double ms) { hp.FSOUND_Stream_SetTime(lngHPStream, ms); }

}  // namespace

void StartPlayingForSongInfoLoop(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartPlayingForSongInfoLoop")};
  LoopEditorState& loop = frm.SongInfo().Loop;
  if (loop.sTempLoopFile.isEmpty()) return;
  // The headphones follow a deck: taking them would cut the DJ's cue.
  if (bHPOnP1 || bHPOnP2) {
    frame::AddNewBasicMessage(QStringLiteral("Turn headphones off before editing loops!"));
    return;
  }
  if (!HeadphonesHoldLoopSong(frm) && !OpenAfresh(frm, t)) return;
  PlayOnHeadphones(t);
  t.step([&] { frm.cboSongInfo(kLoopList).setEnabled(false); });
  frm.bPlayingTempLoop = true;
  frm.bSettingTempLoopStop = false;
  loop.dblLoopSkipWindow = 1500;
}

void StopPlayingForSongInfoLoop(frmPlayer& frm) {
  // Stop acts on a pre-listen that sounds. Once a loop's stop is taken it
  // waits, paused, at the new loop's start for Start to resume it: Stop
  // leaves it so.
  if (HeadphonesHoldLoopSong(frm) && lngHPChannel != 0 && decks::DeckSound(3).FSOUND_GetPaused(lngHPChannel)) return;
  EndLoopPreListen(frm);
}

void EndLoopPreListen(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StopPlayingForSongInfoLoop")};
  if (!frm.bPlayingTempLoop) return;
  LoopEditorState& loop = frm.SongInfo().Loop;
  if (HeadphonesHoldLoopSong(frm)) {
    decks::DeckSound hp(3);
    t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, true); });
    t.step([&] { Seek(hp, loop.dblTempLoopStart > -1 ? loop.dblTempLoopStart : 0); });
  }
  t.step([&] { DrawEmptyLoopStrip(frm, 0x000000); });
  t.step([&] { frm.cboSongInfo(kLoopList).setEnabled(true); });
  t.step([&] { frm.cboSongInfo(kLoopOutput).setEnabled(true); });
  frm.bPlayingTempLoop = false;
  loop.dblLoopSkipWindow = 1500;
  t.step([&] { panels::ShowButtonValue(frm, kSkipButton, panels::kValueA); });
  t.step([&] { LoadSelectedSongInfoLoop(frm, frm.sTempLoopID); });
}

void StartStopSkippingLoop(frmPlayer& frm) {
  LoopEditorState& loop = frm.SongInfo().Loop;
  loop.bSkippingLoop = !loop.bSkippingLoop;
  panels::ShowButtonValue(frm, kSkipButton, loop.bSkippingLoop ? panels::kValueB : panels::kValueA);
}

void ChangeLoopSkipWindow(frmPlayer& frm, int direction) {
  if (!frm.bPlayingTempLoop) return;
  frm.SongInfo().Loop.dblLoopSkipWindow += direction * 100.0;
}

void CheckForSongInfoLoopSkipping(frmPlayer& frm) {
  // Another song on the headphones is no business of the loop page.
  if (!HeadphonesHoldLoopSong(frm)) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CheckForSongInfoLoopSkipping")};
  LoopEditorState& loop = frm.SongInfo().Loop;
  decks::DeckSound hp(3);
  const auto position = [&] { return double(hp.FSOUND_Stream_GetTime(lngHPStream)); };
  const bool playing = frm.bPlayingTempLoop;
  if (playing && loop.dblTempLoopStart >= 0 && position() + kLoopBackLeadMs >= loop.dblTempLoopStop)
    t.step([&] { Seek(hp, loop.dblTempLoopStart); });
  if (playing && position() - hp.FSOUND_Stream_GetLengthMs(lngHPStream) >= -kEndMarginMs) {
    const double again = !frm.bSettingTempLoopStop ? 0
                         : loop.bSkippingLoop      ? loop.dblLoopSkipMark
                                                   : loop.dblSongInfoLoopNewStart;
    t.step([&] {
      if (lngHPChannel != 0 && hp.FSOUND_IsPlaying(lngHPChannel)) hp.FSOUND_SetPaused(lngHPChannel, true);
    });
    t.step([&] { Seek(hp, again); });
    PlayOnHeadphones(t);
  }
  if (!loop.bSkippingLoop && playing && frm.cboSongInfo(kLoopOutput).ListIndex() == kHeadphones)
    loop.dblLoopSkipMark = position();
  if (!loop.bSkippingLoop || lngHPChannel == 0) return;
  if (!frm.bSettingTempLoopStop) {
    if (loop.dblLoopSkipMark + loop.dblLoopSkipWindow <= position()) t.step([&] { Seek(hp, loop.dblLoopSkipMark); });
  } else if (position() >= loop.dblLoopSkipMark) {
    t.step([&] { Seek(hp, loop.dblLoopSkipMark - loop.dblLoopSkipWindow); });
  }
}

}  // namespace player::songinfo
