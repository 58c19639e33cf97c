// The cue and play keys press the deck's Cue and Play buttons; the seek, the
// cue key's release and the pitch nudge are the keys' own. A held cue or
// play key acts once: its auto-repeats find the key's flag set. The seek,
// pitch, Delete and keypad keys act on every key-down.
#include "player/decks/HotKeys.h"

#include <algorithm>

#include "frame/Trap.h"
#include "player/decks/CueButton.h"
#include "player/decks/Deck.h"
#include "player/decks/InUse.h"
#include "player/decks/KeyLock.h"
#include "player/decks/PlayPause.h"
#include "player/mixer/JogPictures.h"
#include "player/mixer/Pitch.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

constexpr int kF1 = 112, kF9 = 120, kF10 = 121, kF11 = 122, kF12 = 123, kDelete = 46, kPad8 = 104, kPad2 = 98;

// F1-F4 deck 1, F5-F8 deck 2: the deck and the key's place among its four.
struct DeckKey {
  int deck;
  int key;  // 0 cue, 1 play, 2 seek back, 3 seek forward
};
bool IsDeckKey(int KeyCode, DeckKey& k) {
  if (KeyCode < kF1 || KeyCode > kF1 + 7) return false;
  k = {(KeyCode - kF1) / 4 + 1, (KeyCode - kF1) % 4};
  return true;
}

bool& CueKeyFlag(frmPlayer& frm, int deck) { return deck == 1 ? frm.bF1Pressed : frm.bF5Pressed; }
bool& PlayKeyFlag(frmPlayer& frm, int deck) { return deck == 1 ? frm.bF2Pressed : frm.bF6Pressed; }

// One step back or forward in the song. Small steps (10 ms) while a cue is
// being marked or the deck waits paused at its cue, which then follows;
// 100 ms while a deck with a cue plays; 1 s otherwise. Never past either
// end of the song.
void Seek(frmPlayer& frm, int deck, bool forward) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PlaylistKeyDown")};
  const Deck d = DeckOf(frm, deck);
  DeckState& s = d.s;
  const InUse out = InUseOf(d);
  if (out.channel == 0) return;
  const auto paused = [&] { return out.sound.FSOUND_GetPaused(out.channel); };
  double position = 0, length = 0;
  t.step([&] { position = out.sound.FSOUND_Stream_GetTime(out.stream); });
  t.step([&] { length = out.sound.FSOUND_Stream_GetLengthMs(out.stream); });
  if (t.left()) return;
  const double end = forward ? length : 0;
  if (forward ? position >= length : position <= 0) {
    t.step([&] { out.sound.FSOUND_Stream_SetTime(out.stream, end); });
    // At the very start the cue stands at 1 ms: 0 is no cue.
    const double cue = forward ? length : 1;
    if (s.bCuePreset) s.CuePresetTime = cue;
    if (s.bCueSet && paused()) s.CuePresetTime = cue;
    return;
  }
  double step = 1000;
  bool cueFollows = false;
  if (s.bCuePreset) {
    step = 10;
    cueFollows = true;
  } else if (s.bCueSet && !paused()) {
    step = 100;
  } else if (s.bCueSet) {
    step = 10;
    cueFollows = true;
  }
  const double target = std::clamp(position + (forward ? step : -step), 0.0, std::max(length, 0.0));
  if (cueFollows) s.CuePresetTime = target;
  t.step([&] { out.sound.FSOUND_Stream_SetTime(out.stream, target); });
}

// The cue key let go: back to the cue, paused (the deck's keys stay as the
// press left them).
void CueRelease(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PlaylistKeyUp")};
  const Deck d = DeckOf(frm, deck);
  t.step([&] { mixer::ChangeJogPictureUp(frm, deck, true); });
  if (d.s.bCueSet && !d.s.bCuePreset) {
    const InUse out = InUseOf(d);
    t.step([&] { out.sound.FSOUND_SetPaused(out.channel, true); });
    t.step([&] { out.sound.FSOUND_Stream_SetTime(out.stream, d.s.CuePresetTime); });
  }
}

// One hertz below or above the deck's frequency, through its pitch slider,
// which leaves a deck without a song alone.
void Nudge(frmPlayer& frm, int deck, int hertz) {
  const double slider = deck == 1 ? frm.iP1PitchY : frm.iP2PitchY;
  mixer::picPitch_MouseMove(frm, deck - 1, 1, 0, 75, static_cast<float>(slider + 1300 + hertz));
}

void DeckKeyDown(frmPlayer& frm, const DeckKey& k) {
  const Deck d = DeckOf(frm, k.deck);
  if (k.key == 0) {
    bool& pressed = CueKeyFlag(frm, k.deck);
    if (pressed) return;
    if (d.bLocked) return KeysLockedMessage(k.deck);
    lblPlayerStop_MouseDown(frm, k.deck);
    lblPlayerStop_Click(frm, k.deck);
    mixer::ChangeJogPictureDown(frm, k.deck, true);
    pressed = true;
    return;
  }
  if (d.bLocked) {
    KeysLockedMessage(k.deck);
    if (k.key == 1) PlayKeyFlag(frm, k.deck) = false;
    return;
  }
  if (k.key == 1) {
    if (!d.s.bKeyPlayPressed) {
      d.s.bKeyPlayPressed = true;
      lblPlayerPlay_Click(frm, k.deck);
      mixer::ChangeJogPictureDown(frm, k.deck, false);
    }
    PlayKeyFlag(frm, k.deck) = true;
    return;
  }
  Seek(frm, k.deck, k.key == 3);
}

void DeckKeyUp(frmPlayer& frm, const DeckKey& k) {
  const Deck d = DeckOf(frm, k.deck);
  if (k.key >= 2) return;
  if (d.bLocked) {
    KeysLockedMessage(k.deck);
  } else if (k.key == 0) {
    CueRelease(frm, k.deck);
  } else {
    mixer::ChangeJogPictureUp(frm, k.deck, false);
    d.s.bKeyPlayPressed = false;
  }
  (k.key == 0 ? CueKeyFlag(frm, k.deck) : PlayKeyFlag(frm, k.deck)) = false;
}

}  // namespace

void PlaylistKeyDown(frmPlayer& frm, int KeyCode) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PlaylistKeyDown")};
  DeckKey k;
  if (IsDeckKey(KeyCode, k)) {
    t.step([&] { DeckKeyDown(frm, k); });
    return;
  }
  switch (KeyCode) {
    case kF9: frm.bF9Pressed = true; t.step([&] { Nudge(frm, 1, -1); }); break;
    case kF10: frm.bF10Pressed = true; t.step([&] { Nudge(frm, 1, +1); }); break;
    case kF11: frm.bF11Pressed = true; t.step([&] { Nudge(frm, 2, -1); }); break;
    case kF12: frm.bF12Pressed = true; t.step([&] { Nudge(frm, 2, +1); }); break;
    case kDelete: t.step([&] { frm.Playlists().RemoveItemFromList(); }); break;
    case kPad8: t.step([&] { frm.Playlists().MoveCurrentSong(true, false, 0); }); break;
    case kPad2: t.step([&] { frm.Playlists().MoveCurrentSong(false, false, 0); }); break;
    default: break;
  }
}

void PlaylistKeyUp(frmPlayer& frm, int KeyCode) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PlaylistKeyUp")};
  t.step([&] { views::AutoUpdatePlaylistSongInfo(frm); });
  DeckKey k;
  if (IsDeckKey(KeyCode, k)) {
    t.step([&] { DeckKeyUp(frm, k); });
    return;
  }
  switch (KeyCode) {
    case kF9: frm.bF9Pressed = false; break;
    case kF10: frm.bF10Pressed = false; break;
    case kF11: frm.bF11Pressed = false; break;
    case kF12: frm.bF12Pressed = false; break;
    default: break;
  }
}

}  // namespace player::decks
