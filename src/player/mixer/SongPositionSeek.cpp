/*
 * Turns a left press or drag on a deck's position bar into a seek. Both mouse handlers go through
 * Seek. Seek maps X to whole seconds of the song's length iProgMax, holds the result within the
 * stream's length, may record it as the cue point, and then sets the stream's time.
 */
#include "player/mixer/SongPositionSeek.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundState.h"
#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// `press` tells a press from a drag. It names the Trap procedure, and only a press can move a set
// cue while the channel is paused.
void Seek(frmPlayer& frm, int Index, int Button, float X, bool press) {
  if (Index != 0 && Index != 1) return;
  decks::Deck d = decks::DeckOf(frm, Index + 1);
  const int L = d.s.iProgMax;
  if (L == 0 || Button != controls::vbLeftButton || d.s.Loop) return;
  frame::Trap t{QStringLiteral("frmPlayer"),
                press ? QStringLiteral("picSongProgress_MouseDown") : QStringLiteral("picSongProgress_MouseMove")};
  t.step([&] {
    const float W = static_cast<float>(frm.picSongProgress(Index).ScaleWidth());
    // Whole seconds, a half going up (107.5 becomes 108).
    float s = std::floor(X / (W / static_cast<float>(L)) + 0.5f);
    // With W 3000 and L 200, each second is 15 units. X 1612.5 gives 107.5, which rounds to 108,
    // so 108000 ms. X at or beyond an edge pins the result to 0 or L.
    if (X <= 0) s = 0;
    if (X >= W) s = static_cast<float>(L);
    double ms = static_cast<double>(s) * 1000.0;
    const bool cued = d.bHPOn;
    // While the song is cued on the headphones, engine 3 and the headphone stream and channel take
    // the deck's place.
    decks::DeckSound engine(cued ? 3 : d.number);
    const qint32 stream = cued ? modVariables::lngHPStream : d.lngStream;
    const qint32 channel = cued ? modVariables::lngHPChannel : d.lngChannel;
    // The length is rounded to whole seconds: its end can lie up to half a
    // second past the stream's own end, where there is nothing to play.
    if (stream != 0) {
      const qint32 length = engine.FSOUND_Stream_GetLengthMs(stream);
      if (length > 0) ms = std::clamp(ms, 0.0, static_cast<double>(length));
    }
    // With a cue preset armed, every press or drag records the point. Otherwise, only a press
    // while a cue is set and the channel is paused moves the cue.
    if (d.s.bCuePreset)
      d.s.CuePresetTime = ms;
    else if (press && d.s.bCueSet && channel != 0 && engine.FSOUND_GetPaused(channel))
      d.s.CuePresetTime = ms;
    engine.FSOUND_Stream_SetTime(stream, ms);
  });
}

}  // namespace

void picSongProgress_MouseDown(frmPlayer& frm, int Index, int Button, int, float X, float) {
  Seek(frm, Index, Button, X, true);
}

void picSongProgress_MouseMove(frmPlayer& frm, int Index, int Button, int, float X, float) {
  Seek(frm, Index, Button, X, false);
}

void WireSongPositionSeek(frmPlayer& frm) {
  // Each handler keeps a reference to frm, so the form must outlive its bars' handlers.
  frm.picSongProgress.Each([&frm](int index, controls::PictureBox& bar) {
    bar.MouseDown = [&frm, index](int Button, int Shift, float X, float Y) {
      picSongProgress_MouseDown(frm, index, Button, Shift, X, Y);
    };
    bar.MouseMove = [&frm, index](int Button, int Shift, float X, float Y) {
      picSongProgress_MouseMove(frm, index, Button, Shift, X, Y);
    };
  });
}

}  // namespace player::mixer
