/*
 * Sets one deck's pitch so its song's stored BPM meets the other deck's. It first refuses a
 * playing moving deck, a pitch return under way, a song that cannot store a BPM and a missing BPM,
 * in that order. Both BPMs are read as tenths, and the reference one is shifted by its deck's
 * shown pitch. The moving deck is then reset to 44100 Hz and stepped one hertz at a time until
 * PitchHundredths equals the target, painting only the last step. The row's FX menu is closed on
 * success and on some refusals.
 */
#include "player/mixer/PitchMatch.h"

#include <cmath>
#include <cstdlib>

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/VbError.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckSound.h"
#include "player/mixer/BpmTap.h"
#include "player/mixer/Pitch.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::mixer {
namespace {

constexpr int kNormal = 44100;
// The pitch range: 25 % either way.
constexpr int kSlowest = 33075;
// PitchHundredths gives 2500 at 33075 Hz and -2500 at 55124 Hz, the limits the target check uses.
constexpr int kFastest = 55124;

void Tell(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
}

void CloseMenu(frmPlayer& frm, int Index) {
  // Row 20 closes FX menu 4 and row 21 menu 5; a menu not loaded is skipped.
  const int menu = Index == 20 ? 4 : 5;
  if (frm.picFXMenu.Exists(menu)) frm.picFXMenu(menu).hide();
}

// A stored BPM in tenths; throws for a text that is no number.
long Tenths(const QString& text) {
  bool number = false;
  const double value = text.trimmed().toDouble(&number);
  if (!number || !std::isfinite(value))
    throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  // 128.4 becomes 1284.
  return std::lround(value * 10.0);
}

}  // namespace

int PitchHundredths(int hertz) { return static_cast<int>(std::lround((kNormal - hertz) * 100.0 / 441.0)); }

void MatchPitchByBPM(frmPlayer& frm, int Index) {
  if (Index != 20 && Index != 21) return;
  const int moving = Index == 20 ? 1 : 2;
  // other is 2 when moving is 1, and 1 when moving is 2.
  const int other = 3 - moving;
  const QString a = QString::number(moving);
  decks::Deck A = decks::DeckOf(frm, moving);
  decks::Deck B = decks::DeckOf(frm, other);
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblFXLabel_Click")};
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Match Pitch to Player %1").arg(other)); });

  if (!A.bHPOn && A.sound().IsPlaying(A.lngChannel)) {
    Tell(QStringLiteral("Cannot match pitch because Player %1 is playing!").arg(a));
    return;
  }
  if (A.bHPOn && decks::DeckSound(3).IsPlaying(modVariables::lngHPChannel)) {
    Tell(QStringLiteral("Cannot match pitch because Player %1 Headphone is playing!\r\n\r\n"
                        "If the songs is an MP3 then it can store song information.").arg(a));
    return;
  }
  if (A.s.bPitchReturn) {
    CloseMenu(frm, Index);
    return;
  }
  if (!CanStoreBPM(frm.DeckP1.sFilename) || !CanStoreBPM(frm.DeckP2.sFilename)) {
    Tell(QStringLiteral("Cannot match pitch because\r\none of the songs loaded is not an MP3 or OGG!\r\n\r\n"
                        "If the songs is an MP3 then it can store song information."));
    return;
  }
  QString bpm[3];
  t.step([&] { bpm[1] = songs::QuerySongInfo(frm.DeckP1.sFilename, QStringLiteral("BPM")); });
  t.step([&] { bpm[2] = songs::QuerySongInfo(frm.DeckP2.sFilename, QStringLiteral("BPM")); });
  if (t.left()) return;
  for (int deck : {1, 2}) {
    if (bpm[deck].isEmpty() || bpm[deck] == QLatin1String("NONE")) {
      Tell(QStringLiteral("You need to set the BPM!\r\nUse the Ctrl+Num%1 to tap the beat\r\nwhile playing the song.")
               .arg(moving == 1 ? 1 : 3));
      CloseMenu(frm, Index);
      return;
    }
  }
  long bpmA = 0, bpmB = 0;
  // The second conversion runs only when the first succeeded.
  if (!t.step([&] { bpmA = Tenths(bpm[moving]); }) || !t.step([&] { bpmB = Tenths(bpm[other]); })) return;
  // The reference deck's own pitch as its label shows it, rounded to one
  // decimal: a deck 4 % slow plays 125 BPM as 121. Whether it is slower or
  // faster its channel's rate tells; a rate bent for a moment (a brake, the
  // jog) does not change what the DJ set.
  const int hertzB = B.sound().FSOUND_GetFrequency(B.lngChannel);
  // A shown 2.5 % with a rate above 44100 turns 1280 into 1305; at exactly 44100 nothing is added.
  const long shownB = std::lround(std::nearbyint(std::fabs(frm.dblPitchShown[B.index()]) * 10));
  if (hertzB < kNormal) bpmB -= shownB;
  else if (hertzB > kNormal) bpmB += shownB;

  // From 0 % ...
  const int index = moving - 1;
  mixer::PitchMove(frm, index, 75, kNormal, true);
  // ... to the difference as a percentage, in hundredths (positive: slower).
  const long target = (bpmA - bpmB) * 10;
  if (std::labs(target) > 2500) {
    Tell(QStringLiteral("Pitch difference is to large!"));
    CloseMenu(frm, Index);
    return;
  }
  const int step = target > 0 ? -1 : 1;
  int hertz = kNormal;
  // One hertz moves the unrounded value by under a quarter of a hundredth, so the rounded value
  // passes every whole number and any target within 2500 is met before a limit. A target of 0 ends
  // the loop at once.
  while (PitchHundredths(hertz) != target && hertz + step >= kSlowest && hertz + step <= kFastest) {
    hertz += step;
    mixer::PitchMove(frm, index, 75, static_cast<float>(hertz), false);
  }
  // Only this final move repaints the knob, after the silent steps above.
  mixer::PitchMove(frm, index, 75, static_cast<float>(hertz), true);
  CloseMenu(frm, Index);
}

}  // namespace player::mixer
