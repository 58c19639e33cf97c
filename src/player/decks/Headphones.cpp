#include "player/decks/Headphones.h"

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "player/autodj/CrossfadeFlags.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/InUse.h"
#include "player/decks/LoadLoop.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

int HeadphoneOn(int deck) { return deck == 1 ? 214 : 217; }

void ShowCue(frmPlayer& frm, const Deck& d, bool on) {
  frm.picPLMenu()(d.headphoneButton()).setPicture(
      frm.imgButtons.ListImages(on ? HeadphoneOn(d.number) : d.headphoneOff()).Picture);
}

}  // namespace

bool LoadHeadPhone(frmPlayer& frm, int deck) {
  using namespace modVariables;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadP%1HeadPhone").arg(deck)};
  const Deck d = DeckOf(frm, deck);
  if ((deck == 1 ? iP1Device : iP2Device) == iHPDevice) {
    frame::AddNewBasicMessage(QStringLiteral("Cannot use headphones on Player %1 because they are both set to play on "
                                             "the same sound device.")
                                  .arg(deck));
    return false;
  }
  if (bFadeToP1 || bFadeToP2) {
    frame::AddNewBasicMessage(QStringLiteral("Cannot use headphones because\r\nAuto-DJ is crossfading!"));
    return false;
  }
  d.bHPOn = true;
  t.step([&] { ShowCue(frm, d, true); });
  t.step([] { platform::DoEvents(); });
  bool loaded = false;
  // Events ran: the deck may have been stopped (which ends the cue) or emptied.
  if (d.bHPOn && !d.s.sFilename.isEmpty() && !t.left()) {
    const QString file = d.s.sFilename;
    if (d.s.Loop) t.step([&] { loaded = LoadLoop(frm, 3, file, d.s.LoopStart, d.s.LoopStop); });
    else t.step([&] { loaded = LoadSongByFilename(frm, deck == 1, file, false, true); });
  }
  if (loaded && !t.left()) return true;
  // A cue the headphones did not take is no cue: the deck keeps its own output.
  d.bHPOn = false;
  ShowCue(frm, d, false);
  return false;
}

void UnLoadHeadPhone(frmPlayer& frm, int deck) {
  using namespace modVariables;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UnLoadP%1HeadPhone").arg(deck)};
  const Deck d = DeckOf(frm, deck);
  // Only the cued deck takes anything back: the headphones may hold the
  // other deck's song or the loop editor's.
  if (d.bHPOn) {
    DeckSound hp(3);
    DeckSound sound = d.sound();
    if (!d.s.Loop) {
      t.step([&] { sound.FSOUND_Stream_SetTime(d.lngStream, d.s.CuePresetTime); });
    } else {
      // The loop comes back on stream A where the headphones stand, with B
      // parked at the loop start for the next turn.
      t.step([&] { sound.FSOUND_Stream_SetTime(d.lngStream, hp.FSOUND_Stream_GetTime(lngHPStream)); });
      t.step([&] {
        sound.FSOUND_SetPaused(d.lngChannelB, true);
        sound.FSOUND_Stream_SetTime(d.lngStreamB, d.s.LoopStart);
        d.iLoopStream = 1;
      });
    }
    t.step([&] {
      const int hertz = hp.FSOUND_GetFrequency(lngHPChannel);
      if (hertz <= 0) return;
      sound.FSOUND_SetFrequency(d.lngChannel, hertz);
      // Loop channel B takes the pitch too, on deck 2 as on deck 1: a loop
      // plays on A and B in turn, and its turns on B would otherwise go at
      // the pitch B had before the cue.
      sound.FSOUND_SetFrequency(d.lngChannelB, hertz);
    });
    t.step([&] { hp.CloseStream(lngHPStream, lngHPChannel); });
  }
  bNotifiedOfAutoDJHeadphone = false;
  t.step([&] { ShowCue(frm, d, false); });
  d.bHPOn = false;
}

bool LoadP1HeadPhone(frmPlayer& frm) { return LoadHeadPhone(frm, 1); }
bool LoadP2HeadPhone(frmPlayer& frm) { return LoadHeadPhone(frm, 2); }
void UnLoadP1HeadPhone(frmPlayer& frm) { UnLoadHeadPhone(frm, 1); }
void UnLoadP2HeadPhone(frmPlayer& frm) { UnLoadHeadPhone(frm, 2); }

}  // namespace player::decks
