// Stopping a deck: back to its resting state with the song still loaded.
#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "platform/Timer.h"
#include "platform/sound/Fsound.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/mixer/BeatLights.h"
#include "player/mixer/BrakeAuto.h"
#include "player/decks/KeyLock.h"
#include "player/mixer/PitchButtons.h"
#include "player/mixer/PlayerControls.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

void StopPlayer(frmPlayer& frm, int deck, bool bForce) {
  frame::Trap t{QStringLiteral("frmPlayer"), deck == 1 ? QStringLiteral("StopPlayer1") : QStringLiteral("StopPlayer2")};
  const Deck d = DeckOf(frm, deck);
  DeckState& s = d.s;
  DeckSound sound = d.sound();
  if (d.lngChannel != 0 && !sound.FSOUND_GetPaused(d.lngChannel) && !bForce) return;
  if (d.lngChannel == 0) return;
  // The automatic brakes and the held-wheel search end with the song: left
  // running they would act on the deck's next song (mixer/BrakeAuto.h).
  mixer::CancelDeckEffects(frm, deck);
  t.step([&] { frm.picJog(d.index()).setPicture(frm.imgJog.ListImages(d.jogRest()).Picture); });
  s.iEchoCurr = 0;
  s.iFlangerCurr = 0;
  t.step([&] { sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, true); });
  t.step([&] { sound.FSOUND_FX_Disable(); });
  t.step([&] { sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, false); });
  s.iMeterLast = 0;
  s.bPlayDue = false;
  s.bCuePreset = false;
  s.bCueSet = false;
  s.CuePresetTime = 0;
  s.CueTime = 0;
  s.iMeterLevel = 1;
  double length = 0;
  t.step([&] { length = sound.FSOUND_Stream_GetLengthMs(d.lngStream) / 1000.0; });
  t.step([&] {
    if (s.Loop) ShowTime(frm, d.firstDigit(), s.LoopStart / 1000);
    else ShowZeroTime(frm, d.firstDigit());
  });
  t.step([&] { ShowTime(frm, d.firstDigit() + 6, s.Loop ? s.LoopStop / 1000 : length); });
  t.step([&] { frm.picBeatLights(d.index()).setPicture(frm.imgTimerPics.ListImages(18).Picture); });
  t.step([&] { SetKeyLock(frm, d.number, false, false); });
  t.step([&] { DrawSongProgress(frm, d.index(), 0, 100, 0); });
  t.step([&] { deck == 1 ? mixer::TurnOnPlayer1Controls(frm) : mixer::TurnOnPlayer2Controls(frm); });
  t.step([&] { mixer::BeatTimer(frm, deck).setEnabled(false); });
  modVariables::bTapDone = true;
  s.bBeatSet = false;
  mixer::EndPitchNudge(frm, d.index());
  t.step([&] { frm.picPLMenu_Click(d.pitchReset()); });
  t.step([&] {
    if (d.lngStream == 0) return;
    sound.FSOUND_Stream_Stop(d.lngStream);
    sound.FSOUND_Stream_Close(d.lngStream);
    d.lngChannel = 0;
    d.lngStream = 0;
  });
  // Stream B reads the same song image; a stopped deck keeps no loop stream
  // sounding or parked behind it.
  t.step([&] { sound.CloseStream(d.lngStreamB, d.lngChannelB); });
  t.step([&] {
    if (!d.bHPOn) return;
    DeckSound(3).CloseStream(modVariables::lngHPStream, modVariables::lngHPChannel);
    d.bHPOn = false;
    frm.picPLMenu()(d.headphoneButton()).setPicture(frm.imgButtons.ListImages(d.headphoneOff()).Picture);
  });
}

}  // namespace

void StopPlayer1(frmPlayer& frm, bool bForce) { StopPlayer(frm, 1, bForce); }
void StopPlayer2(frmPlayer& frm, bool bForce) { StopPlayer(frm, 2, bForce); }

bool IsPlayerPlaying(frmPlayer& frm, int deck) {
  const Deck d = DeckOf(frm, deck);
  if (d.bHPOn) return DeckSound(3).IsPlaying(modVariables::lngHPChannel);
  // A loop on the second stream plays there while the deck's own channel
  // stands paused: a deck so looping is playing, and taken for stopped it
  // would be handed to the headphones while the crowd still hears it.
  const qint32 channel = d.s.Loop && d.iLoopStream == 2 ? d.lngChannelB : d.lngChannel;
  return d.sound().IsPlaying(channel);
}

}  // namespace player::decks
