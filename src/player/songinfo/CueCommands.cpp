/*
 * Carries out the cue page's Set, Remove and Load commands on the cue selected in the list. Each
 * runs its steps through a frame::Trap and stops early only when a step that yields a needed value
 * fails or the INI refuses a write; the display steps after that run regardless. Set and Remove
 * write the per-song INI first, then rewrite the list row, re-read the edited cue and park the
 * headphones at it. Load reads the stored cue and hands the page's file to deck 1 or 2.
 */
#include "player/songinfo/CueCommands.h"

#include <cmath>

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/Headphones.h"
#include "player/panels/ButtonStates.h"
#include "player/songinfo/CueInfo.h"
#include "player/songinfo/CuePreListen.h"
#include "player/songinfo/CueStore.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kCueList = 0, kDefaultCue = 53;

// The headphones back at the edited cue, paused as they stand.
void ParkHeadphones(frmPlayer& frm, frame::Trap& t) {
  // Once the headphones hold another song, or follow a deck, seeking them would move that song
  // instead.
  if (!HeadphonesHoldCueSong(frm)) return;
  // By now EditSelectedCue has re-read dblTempCueStart, so the headphones wait at the new cue, or
  // at 0 ms after a removal.
  t.step([&] { decks::DeckSound(3).FSOUND_Stream_SetTime(lngHPStream, std::round(frm.dblTempCueStart)); });
}

}  // namespace

void SetCuePoint(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SetCuePoint")};
  const int n = SelectedCueNumber(frm);
  // SelectedCueNumber gives 0 with no selection, and a position taken from headphones holding
  // another song would belong to that song.
  if (n < 1 || !songs::IsSongID(frm.sTempCueID) || !HeadphonesHoldCueSong(frm)) return;
  qint32 position = 0;
  if (!t.step([&] { position = decks::DeckSound(3).FSOUND_Stream_GetTime(lngHPStream); })) return;
  bool stored = false;
  // The cue is stored as the decimal text of whole milliseconds, so 83400 is written as "83400".
  if (!t.step([&] { stored = WriteCueStart(frm.sTempCueID, n, QString::number(position)); })) return;
  // Nothing has changed yet, so the list and the edited cue keep their old values.
  if (!stored) return frame::AddNewBasicMessage(kCueNotStored);
  // The pre-listen is stopped only after the INI holds the new cue, so its own EditSelectedCue
  // reads the new value.
  if (frm.bPlayingTempCue) t.step([&] { StopPlayingForCuePoint(frm); });
  // StartPlayingForCuePoint disables the list, so it is enabled again before its row is rewritten.
  t.step([&] { frm.cboSongInfo(kCueList).setEnabled(true); });
  // For example, cue 3 at 83400 ms becomes the row "3. CUE: 01:23.4".
  t.step([&] { RewriteCueRow(frm, n, CueRowText(n, position)); });
  t.step([&] { EditSelectedCue(frm, frm.sTempCueID); });
  ParkHeadphones(frm, t);
}

void RemoveCuePoint(frmPlayer& frm, const QString& sID, int iCueNum) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("RemoveCuePoint")};
  // Only cue numbers 1 to 5 are accepted, the same range that CueStore reads and writes.
  if (iCueNum < 1 || iCueNum > 5 || !songs::IsSongID(sID)) return;
  if (frm.bPlayingTempCue) t.step([&] { StopPlayingForCuePoint(frm); });
  bool stored = false;
  // "-1" is the INI's mark for an unset cue, which ReadCueStart turns back into -1.
  if (!t.step([&] { stored = WriteCueStart(sID, iCueNum, QStringLiteral("-1")); })) return;
  if (!stored) return frame::AddNewBasicMessage(kCueNotRemoved);
  // EditSelectedCue shows kValueB only when DEFAULTCUE names the selected cue, so that default is
  // cleared as well. The button drops to kValueA only if the INI accepts the change.
  if (panels::ButtonValue(frm, kDefaultCue) == panels::kValueB) {
    t.step([&] {
      if (WriteDefaultCue(sID, QStringLiteral("-1"))) panels::ShowButtonValue(frm, kDefaultCue, panels::kValueA);
    });
  }
  t.step([&] { frm.cboSongInfo(kCueList).setEnabled(true); });
  t.step([&] { RewriteCueRow(frm, iCueNum, CueRowText(iCueNum, -1)); });
  // The cue now reads -1, so the digits show 00:00.0 and dblTempCueStart becomes 0.
  t.step([&] { EditSelectedCue(frm, sID); });
  ParkHeadphones(frm, t);
}

void LoadSelectedCue(frmPlayer& frm, int iPlayer) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSelectedCue")};
  const int n = SelectedCueNumber(frm);
  // A row reading NO CUE has no stored start to load.
  if (n < 1 || frm.cboSongInfo(kCueList).Text().contains(QStringLiteral("NO CUE"))) return;
  if (frm.bPlayingTempCue) {
    frame::AddNewBasicMessage(QStringLiteral("Stop the cue before loading to players."));
    return;
  }
  // Only decks 1 and 2 take a cue, and the deck is checked only after the messages above.
  if (iPlayer != 1 && iPlayer != 2) return;
  double cue = -1;
  // A failed read or an unset cue (-1) leaves both decks untouched.
  if (!t.step([&] { cue = ReadCueStart(frm.sTempCueID, n); }) || cue == -1) return;
  // A playing deck keeps its headphones: the load below refuses it.
  const bool followed = iPlayer == 1 ? bHPOnP1 : bHPOnP2;
  if (followed && !decks::IsPlayerPlaying(frm, iPlayer)) t.step([&] { decks::UnLoadHeadPhone(frm, iPlayer); });
  // The deck gets the page's own file and the whole-millisecond cue as ReadCueStart rounded it.
  t.step([&] { decks::LoadCue(frm, iPlayer, frm.sTempCueFile, cue); });
}

}  // namespace player::songinfo
