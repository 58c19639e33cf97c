// Play and pause of a deck, and the start of a stopped one.
#include "player/decks/PlayPause.h"

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/sound/Fsound.h"
#include "player/mixer/BeatLights.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/InUse.h"
#include "player/decks/KeyLock.h"
#include "player/decks/SongOpening.h"
#include "player/mixer/JogPictures.h"
#include "player/mixer/Pitch.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {


void Toggle(DeckSound sound, qint32 channel) { sound.FSOUND_SetPaused(channel, !sound.FSOUND_GetPaused(channel)); }

// After a toggle: the beat lights, and a pending pitch return done at once.
void AfterToggle(frmPlayer& frm, const Deck& d, frame::Trap& t) {
  const Deck other = DeckOf(frm, 3 - d.number);
  t.step([&] {
    if (!IsPlayerPlaying(frm, d.number) && other.lngChannel != 0 && d.s.bBeatSet) mixer::AlignBeatLights(frm, d.number);
    else mixer::RestBeatLight(frm, d.number);
  });
  if (!d.s.bPitchReturn) return;
  d.s.bPitchReturn = false;
  (d.number == 1 ? frm.iP1PitchY : frm.iP2PitchY) = 44100.0;
  t.step([&] { mixer::PitchMove(frm, d.index(), 75, 44100, true); });
}

void DeckToggle(frmPlayer& frm, const Deck& d, frame::Trap& t) {
  if (d.s.Loop) {
    t.step([&] { Toggle(d.sound(), ActiveLoopStream(d).channel); });
  } else {
    d.s.bPreview = false;
    t.step([&] { Toggle(d.sound(), d.lngChannel); });
    // A pause frees the deck's keys for the rest of the song.
    if (!IsPlayerPlaying(frm, d.number)) t.step([&] { SetKeyLock(frm, d.number, false, true); });
  }
  AfterToggle(frm, d, t);
}

// The cue preview outputs stop naming the deck that starts.
void FreePreviewOutputs(frmPlayer& frm, int deck) {
  const int own = deck == 1 ? 0 : 2;
  for (int element : {1, 3}) {
    controls::ComboBox& output = frm.cboSongInfo(element);
    if (output.ListIndex() == own) output.setListIndex(1);
  }
}

// Starts `stream` on a new channel of `sound` at the loop start or the cue,
// at `volume`: the channel is made paused and sounds only once it stands
// there at its level, never from the song's start at full volume.
bool StartStream(const Deck& d, DeckSound sound, qint32& stream, qint32& channel, int volume, frame::Trap& t,
                 bool effects) {
  DeckState& s = d.s;
  t.step([&] { channel = sound.FSOUND_Stream_PlayEx(stream, true); });
  if (t.left()) return false;
  if (channel <= 0) {
    channel = 0;
    return false;
  }
  t.step([&] { sound.FSOUND_SetVolume(channel, volume); });
  if (s.Loop) t.step([&] { sound.FSOUND_Stream_SetTime(stream, s.LoopStart); });
  if (s.bCueSet) {
    s.bKeyStopPressed = false;
    s.iKeyStopTimer = 4;
    t.step([&] { sound.FSOUND_Stream_SetTime(stream, s.CuePresetTime); });
  }
  if (effects) {
    t.step([&] { sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, true); });
    t.step([&] { s.lngFlangerID = sound.FSOUND_FX_Enable(sound::FSOUND_FX_FLANGE); });
    t.step([&] { s.lngEchoID = sound.FSOUND_FX_Enable(sound::FSOUND_FX_ECHO); });
    t.step([&] { sound.FSOUND_FX_SetFlanger(s.lngFlangerID, 0, 0, 0, 10.0f, 0, 2.0f, 4); });
    t.step([&] { sound.FSOUND_FX_SetEcho(s.lngEchoID, 0, 0, 1000.0f, 1000.0f, 0); });
    t.step([&] { sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, false); });
  }
  t.step([&] { sound.FSOUND_SetPaused(channel, false); });
  return !t.left();
}

void StartPath(frmPlayer& frm, const Deck& d, frame::Trap& t) {
  using namespace modVariables;
  t.step([&] { FreePreviewOutputs(frm, d.number); });
  if (d.bHPOn) {
    if (lngHPStream == 0) {
      frame::AddNewBasicMessage(kNoSound);
      return;
    }
    if (!StartStream(d, DeckSound(3), lngHPStream, lngHPChannel, iHPVolume, t, false) && !t.left())
      frame::AddNewBasicMessage(kNoSound);
    return;
  }
  DeckSound sound = d.sound();
  if (d.lngStream == 0) {
    bool read = false;
    t.step([&] { read = GetFile2Bytes(frm, d.s.sFilename, d.number); });
    if (read) t.step([&] { d.lngStream = sound.FSOUND_Stream_Open(d.bytFile, d.bytFile.size() - 1); });
    if (t.left()) return;
  }
  if (d.lngStream == 0) {
    frame::AddNewBasicMessage(kNoSound);
    return;
  }
  if (!StartStream(d, sound, d.lngStream, d.lngChannel, d.iVolume, t, true) && !t.left()) {
    // A stream no channel plays is closed, so the next Play tries afresh.
    sound.CloseStream(d.lngStream, d.lngChannel);
    frame::AddNewBasicMessage(kNoSound);
  }
}

}  // namespace

void lblPlayerPlay_Click(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlayer%1Play_Click").arg(deck)};
  const Deck d = DeckOf(frm, deck);
  modErrorHandling::LogEvent(QStringLiteral("Player %1 Play").arg(deck));
  if (d.s.sFilename.isEmpty()) return;
  if (d.bHPOn) {
    // Headphones whose song has run out (as a stopped deck's does, the tick
    // leaving it alone) start it again from the cue.
    if (!DeckSound(3).FSOUND_IsPlaying(modVariables::lngHPChannel)) return StartPath(frm, d, t);
    t.step([&] { Toggle(DeckSound(3), modVariables::lngHPChannel); });
    return AfterToggle(frm, d, t);
  }
  if (d.lngChannel != 0 || d.lngChannelB != 0) return DeckToggle(frm, d, t);
  StartPath(frm, d, t);
}

void PlayP1(frmPlayer& frm) { lblPlayerPlay_Click(frm, 1); }
void PlayP2(frmPlayer& frm) { lblPlayerPlay_Click(frm, 2); }

void lblPlayerPlay_MouseDown(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlayer%1Play_MouseDown").arg(deck)};
  t.step([&] { mixer::ChangeJogPictureDown(frm, deck, false); });
}

void lblPlayerPlay_MouseUp(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblPlayer%1Play_MouseUp").arg(deck)};
  t.step([&] { mixer::ChangeJogPictureUp(frm, deck, false); });
  t.step([&] { SetKeyLock(frm, deck, false, false); });
}

}  // namespace player::decks
