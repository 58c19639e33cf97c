// The Auto-Fade, crossfade and pitch-return rows of each deck's Player
// Options menu. Each only checks, arms a flag and tells the DJ; the Auto-DJ
// tick runs the fade and the crossfade, the title tick the pitch glide.
#include "player/mixer/FxMenuCommands.h"

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/Deck.h"
#include "player/mixer/Pitch.h"
#include "player/mixer/Volumes.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

using autodj::AutoDJNotice;

void CloseOptions(frmPlayer& frm, int deck) { frm.picFXMenu(deck == 1 ? 4 : 5).hide(); }

// The deck's own channel exists and is paused; a deck without one counts as
// neither paused nor playing.
bool Paused(const decks::Deck& d) { return d.lngChannel != 0 && d.sound().FSOUND_GetPaused(d.lngChannel); }

// A deck cued to the headphones is being previewed, not played to the room:
// refuses the row's `action` on it, tells the DJ and closes the menu.
bool RefusedOnHeadphone(frmPlayer& frm, int deck, const decks::Deck& d, const QString& action) {
  if (!d.bHPOn) return false;
  AutoDJNotice(QStringLiteral("Cannot %1. Headphone is on!").arg(action));
  CloseOptions(frm, deck);
  return true;
}

}  // namespace

void AutoFadeRow(frmPlayer& frm, int deck) {
  modErrorHandling::LogEvent(QStringLiteral("Auto-Fade Player %1").arg(deck));
  const decks::Deck d = decks::DeckOf(frm, deck);
  if (RefusedOnHeadphone(frm, deck, d, QStringLiteral("Auto-Fade"))) return;
  // A deck without a song is not playing either: a fade there would report
  // a start and drag the fader down with nothing to fade.
  if (d.lngChannel == 0 || Paused(d) || modVariables::bAutoDJ) {
    AutoDJNotice(deck == 1 ? QStringLiteral("Cannot Auto-Fade. Auto-DJ is enabled or the song is not playing!")
                           : QStringLiteral("Cannot Auto-Fade. Auto-DJ is enabled or the song is not playing"));
    return CloseOptions(frm, deck);
  }
  if (frm.bAutoFade) {
    AutoDJNotice(QStringLiteral("Auto-Fade has been cancelled!\r\nYou will need to re-adjust the volume!"));
    CloseOptions(frm, deck);
    frm.bAutoFade = false;
    return;
  }
  frm.picPLMenu()(100).hide();
  deck == 1 ? LoadP1Volume(frm) : LoadP2Volume(frm);
  // The volume panel's chosen volume: the fade drags this deck's.
  frm.picPLMenu()(100).setPicture(frm.imgVolume.ListImages(deck == 1 ? 13 : 14).Picture);
  frm.bAutoFade = true;
  modVariables::iAutoFadePlayer = deck;
  modVariables::iAutoFadeOrigVol = deck == 1 ? modVariables::iP1Volume : modVariables::iP2Volume;
  CloseOptions(frm, deck);
  AutoDJNotice(QStringLiteral("Auto-Fade started for Player %1").arg(deck));
}

void CrossfadeRow(frmPlayer& frm, int deck) {
  using namespace modVariables;
  modErrorHandling::LogEvent(QStringLiteral("Crossfade to Player %1").arg(deck));
  const decks::Deck d = decks::DeckOf(frm, deck);
  if (RefusedOnHeadphone(frm, deck, d, QStringLiteral("Crossfade"))) return;
  if (Paused(d) && bAutoDJ && !bFadeToP1 && !bFadeToP2) {
    bFadeToP1 = deck == 1;
    bFadeToP2 = deck == 2;
    bAutoDJFadeStart = true;
    // The incoming deck starts as long after the click as an automatic
    // fade would start it after its own beginning.
    iAutoDJFadeStep = int(autodj::RemainingSeconds(frm, 3 - deck)) - iFadeTime + iFadePlay;
    iCrossfade = 0;
  } else {
    AutoDJNotice(QStringLiteral("Cannot crossfade right now!"));
  }
  CloseOptions(frm, deck);
}

void PitchReturnRow(frmPlayer& frm, int deck) {
  modErrorHandling::LogEvent(QStringLiteral("Player %1 Pitch Return").arg(deck));
  const decks::Deck d = decks::DeckOf(frm, deck);
  if (RefusedOnHeadphone(frm, deck, d, QStringLiteral("Return Pitch"))) return;
  if (deck == 2 && d.s.bPitchReturn) {
    d.s.bPitchReturn = false;
    AutoDJNotice(QStringLiteral("Pitch Return Cancelled!"));
    return;
  }
  if (d.lngChannel != 0 && !d.s.sFilename.isEmpty() && !Paused(d) && d.sound().FSOUND_IsPlaying(d.lngChannel)) {
    d.s.bPitchReturn = true;
    return CloseOptions(frm, deck);
  }
  if (Paused(d)) {
    d.s.bPitchReturn = false;
    picPitch_MouseMove(frm, d.index(), 1, 0, 75, 44100);
    CloseOptions(frm, deck);
  }
}

}  // namespace player::mixer
