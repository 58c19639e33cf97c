#include "player/displays/Meters.h"

#include <QPainter>
#include <span>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "platform/Events.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/DeckTickSteps.h"
#include "player/displays/Outputs.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

using namespace modVariables;

namespace {

// The base row: the height of the deck's pictures.
int BaseRow(int deck) { return deck == 1 ? 141 : 139; }

QImage Source(const controls::PictureBox& box) { return box.Picture().Pixmap().toImage(); }

// What the three block copies give, worked out once per deck: every row of
// a meter is either lit, (bar AND mask) OR skin, or unlit, (black AND
// mask) OR skin, as the row lies below or above the bar's top. A draw then
// only puts the two parts together.
struct Faces {
  QImage lit, unlit, meter;
};

QImage Compose(const controls::PictureBox& bar, const controls::PictureBox& mask, const controls::PictureBox& skin,
               QSize size, bool withBar) {
  QImage face(size, QImage::Format_RGB32);
  face.fill(Qt::black);
  QPainter p(&face);
  if (withBar) p.drawImage(QPoint(0, 0), Source(bar), QRect(0, 0, 96, 141));  // SRCCOPY
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(QPoint(0, 0), Source(mask), QRect(0, 0, 96, 141));  // SRCAND
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(QPoint(0, 0), Source(skin), QRect(0, 0, 96, 141));  // SRCPAINT
  return face;
}

Faces& FacesOf(frmPlayer& frm, int deck) {
  static std::array<Faces, 2> faces;
  static std::array<const frmPlayer*, 2> owner{};
  Faces& f = faces[deck - 1];
  const QSize size(frm.picMeter(deck - 1).width(), frm.picMeter(deck - 1).height());
  if (owner[deck - 1] != &frm || f.meter.size() != size) {
    const int n = deck - 1;
    f.lit = Compose(frm.picBar(n), frm.picMask(n), frm.picSkin(n), size, true);
    f.unlit = Compose(frm.picBar(n), frm.picMask(n), frm.picSkin(n), size, false);
    f.meter = f.unlit;
    owner[deck - 1] = &frm;
  }
  return f;
}

// The meter with the bar from row `top` down.
const QImage& Meter(Faces& f, int top) {
  const qsizetype bytes = f.meter.bytesPerLine();
  for (int y = 0; y < f.meter.height(); ++y)
    std::memcpy(f.meter.scanLine(y), (y < top ? f.unlit : f.lit).constScanLine(y), bytes);
  return f.meter;
}

controls::PictureBox& MeterOf(frmPlayer& frm, int deck) { return frm.picMeter(deck - 1); }

int& Level(frmPlayer& frm, int deck) { return deck == 1 ? frm.DeckP1.iMeterLevel : frm.DeckP2.iMeterLevel; }
int& Last(frmPlayer& frm, int deck) { return deck == 1 ? frm.DeckP1.iMeterLast : frm.DeckP2.iMeterLast; }

// Rise: elements 3 and 4 in turn lift the bar when they rise above both the
// last sample and the level shown.
void Rise(frmPlayer& frm, int deck, const float* spectrum) {
  for (int k : {3, 4}) {
    const int h = static_cast<int>(std::nearbyint(spectrum[k] * 67.0));  // halves to even
    if (h > Last(frm, deck) && h > Level(frm, deck)) {
      DrawMeter(frm, deck, h);
      platform::DoEvents();
      Level(frm, deck) = h;
    }
    Last(frm, deck) = h;
  }
}

void GetSpectrum(int output, std::span<float> values) {
  if (output == 1) modFMod::GetSpectrum(values);
  else if (output == 2) modFMod2::GetSpectrum(values);
  else modFMod3::GetSpectrum(values);
}

}  // namespace

int MeterFallStep(const frmPlayer& frm) { return frm.iMeterMode >= 1 ? frm.iMeterMode : 2; }

// The bar's top row each meter shows now (the base row for the empty
// frame), so that a playing meter whose picture would not change is not
// composed and repainted again on every tick.
int& ShownTop(frmPlayer& frm, int deck) {
  static std::array<int, 2> top{-1, -1};
  static std::array<const frmPlayer*, 2> owner{};
  if (owner[deck - 1] != &frm) {
    owner[deck - 1] = &frm;
    top[deck - 1] = -1;
  }
  return top[deck - 1];
}

void DrawMeter(frmPlayer& frm, int deck, int level) {
  controls::PictureBox& meter = MeterOf(frm, deck);
  const int base = BaseRow(deck);
  const int top = std::min(base - 2 * level, base);
  if (ShownTop(frm, deck) == top) return;
  meter.PaintImage(0, 0, Meter(FacesOf(frm, deck), top));
  ShownTop(frm, deck) = top;
}

void DrawMeterFrame(frmPlayer& frm, int deck) {
  controls::PictureBox& meter = MeterOf(frm, deck);
  meter.PaintImage(0, 0, FacesOf(frm, deck).unlit);
  ShownTop(frm, deck) = BaseRow(deck);
}

void ResetPausedMeters(frmPlayer& frm) {
  for (int deck : {1, 2}) {
    const bool headphones = deck == 1 ? bHPOnP1 : bHPOnP2;
    const int channel = headphones ? lngHPChannel : deck == 1 ? lngP1Channel : lngP2Channel;
    if (EngineOf(headphones ? 3 : deck).GetPaused(channel)) Last(frm, deck) = 0;
  }
}

void frmPlayerCalcSpec(frmPlayer& frm, int deck, const float* spectrum) { Rise(frm, deck, spectrum); }

void DeckMeter(frmPlayer& frm, int deck) {
  if (frm.bPlayingTempLoop || frm.bPlayingTempCue) return;
  const bool one = deck == 1;
  const bool headphones = one ? bHPOnP1 : bHPOnP2;
  const int channel = one ? lngP1Channel : lngP2Channel;
  const int channelB = one ? lngP1ChannelB : lngP2ChannelB;
  // Only this tick's copy of the spectrum: 301 values.
  std::array<float, 301> spectrum{};
  if (headphones ? lngHPChannel != 0 : channel != 0 || channelB != 0) {
    decks::CheckLoops(frm);
    GetSpectrum(headphones ? 3 : deck, spectrum);
    if (one) frm.CalcSpec1(spectrum.data());
    else frm.CalcSpec2(spectrum.data());
    decks::CheckLoops(frm);
  }
  const bool loopB = (one ? iP1LoopStream : iP2LoopStream) == 2;
  const bool paused = headphones ? EngineOf(3).GetPaused(lngHPChannel)
                                 : EngineOf(deck).GetPaused(loopB ? channelB : channel);
  const bool playing = !(one ? frm.DeckP1.sFilename : frm.DeckP2.sFilename).isEmpty() && !paused && channel != 0;
  int& level = Level(frm, deck);
  if (playing) {
    decks::CheckLoops(frm);
    if (level > 0) level -= MeterFallStep(frm);
    DrawMeter(frm, deck, level);
    platform::DoEvents();
  } else if (level != kIdleMeterLevel) {
    decks::CheckLoops(frm);
    level = kIdleMeterLevel;
    DrawMeter(frm, deck, level);
    platform::DoEvents();
  }
}

}  // namespace player::displays

namespace player {

void frmPlayer::CalcSpec1(const float* sngSpectralData) { displays::frmPlayerCalcSpec(*this, 1, sngSpectralData); }
void frmPlayer::CalcSpec2(const float* sngSpectralData2) { displays::frmPlayerCalcSpec(*this, 2, sngSpectralData2); }

void frmPlayer::picMeter_Click(int) {
  // 1 -> 2 -> 3 -> 1; any other step (an edited settings file) stays.
  if (iMeterMode >= 1 && iMeterMode <= 3) iMeterMode = iMeterMode % 3 + 1;
}

}  // namespace player
