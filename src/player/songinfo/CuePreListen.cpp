/*
 * Pre-listens to the cue page's song on the headphones and lets the DJ seek it on the cue strip.
 * The flag bPlayingTempCue ties the page together: Start sets it, Stop clears it, and the strip
 * seek and the cue commands check it. While it is set, the cue list and the output box are
 * disabled. Stop pauses the stream back at the edited cue, empties the strip, and reads the edited
 * cue again from the INI.
 */
#include "player/songinfo/CuePreListen.h"

#include <cmath>

#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "frame/utilities/modProgressBar.h"
#include "player/decks/DeckSound.h"
#include "player/songinfo/CueInfo.h"
#include "player/songinfo/HeadphoneSong.h"
#include "player/songinfo/TimeStrip.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kCueList = 0, kCueOutput = 1, kCueStrip = 61;
constexpr long kBlack = 0x000000, kLightCyan = 0xFFFF80;

}  // namespace

void StartPlayingForCuePoint(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartPlayingForCuePoint")};
  // An empty sTempCueFile means the page was never opened for a song.
  if (frm.sTempCueFile.isEmpty() || !HeadphonesHoldCueSong(frm)) return;
  decks::DeckSound hp(3);
  // Playing: back to the edited cue. Paused, or run to the song's end (its
  // channel then gone): on from where the stream stands.
  if (lngHPChannel != 0 && hp.FSOUND_IsPlaying(lngHPChannel) && !hp.FSOUND_GetPaused(lngHPChannel))
    t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, std::round(frm.dblTempCueStart)); });
  else
    PlayOnHeadphones(t);
  // With both boxes disabled, the output and the selected cue cannot change while the song plays;
  // Stop enables them again.
  t.step([&] { frm.cboSongInfo(kCueOutput).setEnabled(false); });
  t.step([&] { frm.cboSongInfo(kCueList).setEnabled(false); });
  // The flag is set even if a play step failed, so Stop is still needed to unlock the boxes.
  frm.bPlayingTempCue = true;
}

void StopPlayingForCuePoint(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StopPlayingForCuePoint")};
  // The headphones are touched only while they hold the page's song. The rest still runs, so the
  // page always leaves pre-listen.
  if (HeadphonesHoldCueSong(frm)) {
    decks::DeckSound hp(3);
    t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, true); });
    // Parking at the edited cue means the next Start, which resumes from where the stream stands,
    // begins at the cue.
    t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, std::round(frm.dblTempCueStart)); });
  }
  t.step([&] { DrawEmptyCueStrip(frm); });
  t.step([&] { frm.cboSongInfo(kCueOutput).setEnabled(true); });
  t.step([&] { frm.cboSongInfo(kCueList).setEnabled(true); });
  frm.bPlayingTempCue = false;
  // The digits are zeroed first. EditSelectedCue then redraws them only for a cue that is set; an
  // unset cue leaves 00:00.0 and a dblTempCueStart of 0.
  t.step([&] { LoadNoTempCue(frm); });
  t.step([&] { EditSelectedCue(frm, frm.sTempCueID); });
}

void TempCuePointAdjTime(frmPlayer& frm, float X) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TempCuePointAdjTime")};
  // The strip seeks only while the pre-listen plays.
  if (!frm.bPlayingTempCue) return;
  t.step([&] {
    // In the output box, index 0 is deck 1, 1 is the headphones and 2 is deck 2. Each uses its own
    // seconds range and stream. An index of -1 or any other value seeks nothing.
    switch (frm.cboSongInfo(kCueOutput).ListIndex()) {
      case 0: return SeekOnStrip(frm.picPLMenu()(kCueStrip), X, frm.DeckP1.iProgMax, 1, lngP1Stream);
      case 1:
        // A stream other than the page's song is not moved.
        if (!HeadphonesHoldCueSong(frm)) return;
        return SeekOnStrip(frm.picPLMenu()(kCueStrip), X, StreamSeconds(3, lngHPStream), 3, lngHPStream);
      case 2: return SeekOnStrip(frm.picPLMenu()(kCueStrip), X, frm.DeckP2.iProgMax, 2, lngP2Stream);
      default: return;
    }
  });
}

void DrawEmptyCueStrip(frmPlayer& frm) {
  modProgressBar::DrawProgressBar(frm.picPLMenu()(kCueStrip), 0, 100, 0, false, kBlack, kLightCyan, kBlack, 2, false);
}

}  // namespace player::songinfo
