#include "player/displays/SongProgress.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/SoundState.h"
#include "frame/utilities/modProgressBar.h"
#include "player/decks/DeckVariables.h"
#include "player/displays/Outputs.h"
#include "player/ticker/TickerTickSteps.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

using namespace modVariables;

namespace {

constexpr long kWhite = 0xFFFFFF, kBlue = 0xFF0000, kLightCyan = 0xFFFF80, kBlack = 0x000000;

// What a deck bar was last drawn with by this step: the pixel where its
// fill ends and the box's drawing count after it. A bar whose fill would
// end on the same pixel, and that nothing else has drawn on since, shows
// already what the drawing would give, and is left alone.
struct Drawn {
  const controls::PictureBox* bar = nullptr;
  long split = -1;
  quint64 serial = 0;
};

long SplitPixel(const controls::PictureBox& bar, long minimum, long maximum, long value) {
  const double range = static_cast<double>(maximum) - minimum;
  if (range == 0) return -2;
  const double fraction = std::clamp((static_cast<double>(value) - minimum) / range, -0.01, 1.01);
  return std::lround(fraction * bar.width());
}

void DeckBar(controls::PictureBox& bar, long minimum, long maximum, long value) {
  static std::array<Drawn, 4> drawn;
  const long split = SplitPixel(bar, minimum, maximum, value);
  Drawn* slot = nullptr;
  for (Drawn& d : drawn)
    if (d.bar == &bar || (!slot && !d.bar)) slot = &d;
  if (slot && slot->bar == &bar && slot->split == split && slot->serial == bar.DrawingSerial() && bar.isVisible())
    return;
  modProgressBar::DrawProgressBar(bar, minimum, maximum, value, false, kWhite, kBlue, kLightCyan, 2, false);
  if (slot) *slot = {&bar, split, bar.DrawingSerial()};
}

// A whole song: length first, then the position.
void WholeSong(controls::PictureBox& bar, sound::SoundEngine& engine, int stream) {
  const long length = engine.Stream_GetLengthMs(stream);
  DeckBar(bar, 0, length, engine.Stream_GetTime(stream));
}

// The preview bars: the chosen output's main stream over its length.
void Preview(controls::PictureBox& bar, int choice) {
  const int channels[] = {lngP1Channel, lngHPChannel, lngP2Channel};
  const int streams[] = {lngP1Stream, lngHPStream, lngP2Stream};
  const int outputs[] = {1, 3, 2};
  if (choice < 0 || choice > 2 || channels[choice] == 0) return;
  sound::SoundEngine& engine = EngineOf(outputs[choice]);
  const long length = engine.Stream_GetLengthMs(streams[choice]);
  modProgressBar::DrawProgressBar(bar, 0, length, engine.Stream_GetTime(streams[choice]), false, kBlack,
                                  kLightCyan, kBlack, 2, false);
}

}  // namespace

void DeckProgress(frmPlayer& frm, int deck) {
  const bool one = deck == 1;
  controls::PictureBox& bar = frm.picSongProgress(deck - 1);
  const bool headphones = one ? bHPOnP1 : bHPOnP2;
  if (one ? frm.DeckP1.Loop : frm.DeckP2.Loop) {
    const long start = std::lround(one ? frm.DeckP1.LoopStart : frm.DeckP2.LoopStart);
    const long stop = std::lround(one ? frm.DeckP1.LoopStop : frm.DeckP2.LoopStop);
    long position = 0;
    if (!headphones) {
      if ((one ? lngP1Channel : lngP2Channel) == 0 && (one ? lngP1ChannelB : lngP2ChannelB) == 0) return;
      const bool b = (one ? iP1LoopStream : iP2LoopStream) == 2;
      const int stream = one ? (b ? lngP1StreamB : lngP1Stream) : (b ? lngP2StreamB : lngP2Stream);
      // Read once for the bar and its mirror.
      position = EngineOf(deck).Stream_GetTime(stream);
      DeckBar(bar, start, stop, position);
      ticker::DrawStandbyProgress(deck - 1, start, stop, position);
    } else {
      if (lngHPChannel == 0) return;
      DeckBar(bar, start, stop, EngineOf(3).Stream_GetTime(lngHPStream));
      ticker::DrawStandbyProgress(deck - 1, start, stop, EngineOf(3).Stream_GetTime(lngHPStream));
    }
    return;
  }
  if (frm.bPlayingTempLoop || frm.bPlayingTempCue) return;
  const int channel = headphones ? lngHPChannel : one ? lngP1Channel : lngP2Channel;
  if (channel == 0) return;
  sound::SoundEngine& engine = EngineOf(headphones ? 3 : deck);
  const int stream = headphones ? lngHPStream : one ? lngP1Stream : lngP2Stream;
  WholeSong(bar, engine, stream);
  const long length = engine.Stream_GetLengthMs(stream);
  ticker::DrawStandbyProgress(deck - 1, 0, length, engine.Stream_GetTime(stream));
}

void CuePreviewProgress(frmPlayer& frm) {
  if (frm.bPlayingTempCue) Preview(frm.picPLMenu()(61), frm.cboSongInfo(1).ListIndex());
}

void LoopPreviewProgress(frmPlayer& frm) {
  if (frm.bPlayingTempLoop) Preview(frm.picPLMenu()(80), frm.cboSongInfo(3).ListIndex());
}

}  // namespace player::displays
