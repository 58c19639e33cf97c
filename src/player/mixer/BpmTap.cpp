/*
 * The tap state is defined here, and every tap is turned into both a BPM value and a beat-light
 * interval. TapBPM measures the interval and sums accepted BPM values. BeatLightStep then writes
 * the same interval into the five-slot ring on frm and sets the beat timer. A program-state reset
 * zeroes all tap globals.
 */
#include "player/mixer/BpmTap.h"

#include <array>
#include <cmath>

#include "platform/Clock.h"
#include "platform/ProgramState.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/mixer/BeatLights.h"
#include "player/window/frmPlayer.h"

namespace modFunctions {
double sngThisTap = 0;
double sngLastTap = 0;
qint64 lngTapSum = 0;
qint32 lngTapCount = 0;
}  // namespace modFunctions

namespace modVariables {
double dblTapBPM = 0;
qint16 iTapPlayer = 0;
}  // namespace modVariables

namespace player::mixer {

using namespace modFunctions;

namespace {

// This is registered during static initialisation; the bool exists only to make the call.
const bool registered = platform::OnResetProgramState([] {
  sngThisTap = sngLastTap = 0;
  lngTapSum = 0;
  lngTapCount = 0;
  modVariables::dblTapBPM = 0;
  modVariables::iTapPlayer = 0;
});

// The ring step, or the lights off when the deck's BPM is outside 50-300.
void BeatLightStep(frmPlayer& frm, int deck) {
  decks::Deck d = decks::DeckOf(frm, deck);
  platform::Timer& timer = BeatTimer(frm, deck);
  // A BPM of exactly 50 or 300 also turns the lights off.
  if (!(d.s.iBPM > 50 && d.s.iBPM < 300)) {
    timer.setInterval(0);
    timer.setEnabled(false);
    ShowBeatFrame(frm, deck, kBeatOff);
    d.s.bBeatSet = false;
    return;
  }
  // The ring records every interval, a refused tap's pause included.
  if (frm.iBPMTapLenNum < 1 || frm.iBPMTapLenNum > 5) frm.iBPMTapLenNum = 1;
  // The slot written is written-1, and the next slot wraps 5 to 1. iBPMTapHighest grows only while
  // slots fill in order, up to 5.
  const int written = frm.iBPMTapLenNum;
  frm.sngBPMTapLen[written - 1] = static_cast<float>((sngThisTap - sngLastTap) * 1000.0);
  frm.iBPMTapLenNum = written % 5 + 1;
  if (frm.iBPMTapHighest == written - 1) frm.iBPMTapHighest = written;
  float sum = 0;
  for (float slot : frm.sngBPMTapLen) sum += slot;
  // The mean divides by the filled count. For example, intervals 500 and 510 ms give 1010 / 2 =
  // 505 ms.
  const double mean = std::nearbyint(sum / static_cast<float>(frm.iBPMTapHighest));
  // A timer takes 0 to 65,535 ms; otherwise it keeps its interval.
  if (std::isfinite(mean) && mean >= 0 && mean <= 65535) timer.setInterval(static_cast<int>(mean));
  AlignBeatLights(frm, deck);
  d.s.bBeatSet = true;
}

void TapBPMPlayer(frmPlayer& frm, int deck) {
  TapBPM(frm, deck);
  BeatLightStep(frm, deck);
}

}  // namespace

void TapBPMPlayer1(frmPlayer& frm) { TapBPMPlayer(frm, 1); }
void TapBPMPlayer2(frmPlayer& frm) { TapBPMPlayer(frm, 2); }

void TapBPM(frmPlayer& frm, int deck) {
  decks::Deck d = decks::DeckOf(frm, deck);
  // Taps on a deck with no song or no open channel change nothing, not even the clock readings.
  if (d.s.sFilename.isEmpty() || d.lngChannel == 0) return;
  sngLastTap = sngThisTap;
  sngThisTap = platform::clock().Monotonic();
  modVariables::bTapDone = false;
  const double t = sngThisTap - sngLastTap;
  const double bpm = 60.0 / t;  // t = 0 gives infinity, refused below
  // Since t above 1.0 s is refused, 60 BPM is the real lower limit.
  if (bpm < 50 || t > 1.0 || bpm > 300) {
    frm.ChangeBMPDigits(deck, QStringLiteral("0"));
    ResetBPMTap();
  } else {
    // Each value is summed as a whole number: 128.3 adds 128.
    lngTapSum = static_cast<qint64>(std::nearbyint(static_cast<double>(lngTapSum) + bpm));  // halves to even
    ++lngTapCount;
  }
  ShowTappedBPM(frm, deck);
}

void ShowTappedBPM(frmPlayer& frm, int deck) {
  // A mean is shown only after more than five accepted taps, that is from the sixth on.
  if (lngTapCount <= 5) return;
  const double mean = static_cast<double>(lngTapSum) / lngTapCount;
  frm.ChangeBMPDigits(deck, QString::number(mean, 'f', 3));
  if (mean >= 220) return;
  decks::Deck d = decks::DeckOf(frm, deck);
  // The mean is kept to one decimal, so 127.46 becomes 127.5.
  modVariables::dblTapBPM = std::round(mean * 10.0) / 10.0;
  d.s.iBPM = modVariables::dblTapBPM;
  d.s.sBPMSong = d.s.sFilename;
  modVariables::iTapPlayer = static_cast<qint16>(deck);
}

void ResetBPMTap() {
  lngTapSum = 0;
  lngTapCount = 0;
}

QString BpmText(double bpm) {
  const double tenths = std::round(bpm * 10.0);
  // A value whose tenths are zero drops the decimal: 127.96 becomes 1280 tenths and shows "128".
  if (std::fmod(tenths, 10.0) == 0) return QString::number(tenths / 10.0, 'f', 0);
  return QString::number(tenths / 10.0, 'f', 1);
}

bool CanStoreBPM(const QString& sFile) {
  // right(4) of a shorter path is the whole path, so an empty path is never storable.
  const QString ending = sFile.right(4).toLower();
  return ending == QLatin1String(".mp3") || ending == QLatin1String(".ogg");
}

}  // namespace player::mixer
