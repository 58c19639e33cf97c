// The Auto-DJ's 400 ms tick. The end of a fade and the next song belong to
// the window's fast and one-second ticks.
#include <cmath>

#include "audio/SoundState.h"
#include "platform/Timer.h"
#include "player/autodj/AutoDJNext.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/PlayPause.h"
#include "player/mixer/Crossfade.h"
#include "player/mixer/Volumes.h"
#include "player/window/PlayerVariables.h"
#include "player/window/TickGuard.h"
#include "player/window/frmPlayer.h"

namespace player::autodj {
namespace {

using decks::Deck;
using decks::DeckOf;

constexpr int kFirstFrame = 27, kLastFrame = 33;  // imgButtons: the button's rim from faint to full


bool HeadphonesOn(int deck) { return deck == 1 ? modVariables::bHPOnP1 : modVariables::bHPOnP2; }

// Started and not paused: playing, or run to its end and not yet handed over.
bool Sounding(frmPlayer& frm, int deck) {
  const Deck d = DeckOf(frm, deck);
  return d.lngChannel != 0 && !d.sound().FSOUND_GetPaused(d.lngChannel);
}

// Silent and standing at its cue: a song loaded and not started since.
bool WaitingAtCue(frmPlayer& frm, int deck) {
  constexpr double kLeewayMs = 250;
  const Deck d = DeckOf(frm, deck);
  return !Sounding(frm, deck) && d.sound().FSOUND_Stream_GetTime(d.lngStream) <= d.s.CueTime + kLeewayMs;
}

// The crossfader's step a tick for the chosen speed (0 slow, 1 med, 2 fast).
int CrossfadeSpeedStep() {
  switch (modVariables::iCrossSpeed) {
    case 0: return 3;
    case 1: return 9;
    case 2: return 15;
    default: return 5;
  }
}

// One step of a downward drag on the faded deck's volume; at 1 or less the
// deck waits paused at its cue with its volume back as it was.
void AutoFadeStep(frmPlayer& frm) {
  if (!frm.bAutoFade || (modVariables::iAutoFadePlayer != 1 && modVariables::iAutoFadePlayer != 2)) return;
  const int deck = modVariables::iAutoFadePlayer;
  const auto change = deck == 1 ? mixer::ChangeP1Volume : mixer::ChangeP2Volume;
  frm.bVolumeDrag = 1;
  change(frm, float(frm.lngVolumeDragY + 1), false);
  frm.bVolumeDrag = 0;
  qint16& volume = deck == 1 ? modVariables::iP1Volume : modVariables::iP2Volume;
  if (volume > 1) return;
  frm.bAutoFade = false;
  const Deck d = DeckOf(frm, deck);
  decks::DeckSound sound = d.sound();
  sound.FSOUND_SetPaused(d.lngChannel, true);
  sound.FSOUND_Stream_SetTime(d.lngStream, std::round(d.s.CuePresetTime));
  sound.FSOUND_SetVolume(d.lngChannel, modVariables::iAutoFadeOrigVol);
  volume = qint16(modVariables::iAutoFadeOrigVol);
  (deck == 1 ? modVariables::iP1Fader : modVariables::iP2Fader) = qint16(modVariables::iAutoFadeOrigVol);
  frm.bVolumeDrag = 1;
  change(frm, float(frm.lngVolumeDragY), true);
  frm.bVolumeDrag = 0;
  deck == 1 ? mixer::LoadP1Volume(frm) : mixer::LoadP2Volume(frm);
}

void BlinkAutoDJButton(frmPlayer& frm) {
  controls::PictureBox& button = frm.picPLMenu()(125);
  int frame = 0;
  for (int f = kFirstFrame; f <= kLastFrame && frame == 0; ++f)
    if (button.Picture() == frm.imgButtons.ListImages(f).Picture) frame = f;
  if (frame == 0) return;
  if (frame == kFirstFrame) modVariables::bAutoDJPicUp = true;
  if (frame == kLastFrame) modVariables::bAutoDJPicUp = false;
  button.setPicture(frm.imgButtons.ListImages(modVariables::bAutoDJPicUp ? frame + 1 : frame - 1).Picture);
}

// The deck `ending` nears its end while the other deck is on the headphones.
void WarnHeadphones(frmPlayer& frm, int ending) {
  using namespace modVariables;
  const int other = 3 - ending;
  const Deck d = DeckOf(frm, ending);
  if (d.lngStream == 0 || !HeadphonesOn(other) || bFadeToP1 || bFadeToP2 || bNotifiedOfAutoDJHeadphone) return;
  if (RemainingSeconds(frm, ending) > iFadeTime + 40) return;
  AutoDJNotice(QStringLiteral("Turn off P%1 Headphones soon!\r\nAuto-DJ needs to cross-fade\r\nAuto-DJ will be "
                                      "disabled soon!")
                           .arg(other));
  bNotifiedOfAutoDJHeadphone = true;
}

void StartCrossfade(frmPlayer& frm, int ending) {
  using namespace modVariables;
  const int other = 3 - ending;
  const Deck d = DeckOf(frm, ending);
  if (d.lngStream == 0 || bFadeToP1 || bFadeToP2 || RemainingSeconds(frm, ending) > iFadeTime) return;
  // A song shorter than the fade time is within it as soon as it is loaded,
  // but the deck that waits with it at its cue is the incoming deck of the
  // next fade, not its outgoing one. A fade out of it would never end: a
  // fade ends only once its outgoing deck plays, and nothing would start
  // this one. While it ran the other deck could start no fade of its own,
  // so the Auto-DJ would stop for good at the playing song's end. A deck
  // paused away from its cue near its end does start the fade, which waits
  // until that deck plays on.
  if (WaitingAtCue(frm, ending)) return;
  // Nor does a fade go to a deck still waiting for its next song: there is
  // nothing to start yet, and ending there would ask for the other deck's
  // song before this one's came. The fade starts once the song is there.
  if (bAutoDJNextPending && iAutoDJNextPlayer == other) return;
  if (HeadphonesOn(other)) {
    DisableAutoDJ(frm);
    AutoDJNotice(
        QStringLiteral("Auto-DJ cannot crossfade because P%1 Headphones are on!\r\nAuto-DJ has been disabled!").arg(other));
    return;
  }
  bFadeToP1 = other == 1;
  bFadeToP2 = other == 2;
  iCrossfade = 0;
  AutoDJNotice(QStringLiteral("Crossfading to Player %1...").arg(other));
  bNotifiedOfAutoDJHeadphone = false;
}

// The outgoing song's remaining seconds at which the incoming deck starts.
// A song no longer than the play time has no more than that left as it
// starts, so the next song would come in at once and drown it: it gets the
// play time in the same share of its length as the play time is of the
// fade time.
qint16 StartThreshold(frmPlayer& frm, int outgoing) {
  using namespace modVariables;
  if (bAutoDJFadeStart) return qint16(iAutoDJFadeStep);
  const Deck d = DeckOf(frm, outgoing);
  const long length = std::lround(d.sound().FSOUND_Stream_GetLengthMs(d.lngStream) / 1000.0);
  if (length > iFadePlay) return qint16(iFadePlay);
  return qint16(std::lround(double(iFadePlay) * double(length) / iFadeTime));
}

// One crossfader step towards the incoming deck, which starts once the
// outgoing song's remaining seconds fall to the start threshold.
void StepCrossfade(frmPlayer& frm) {
  using namespace modVariables;
  if (!bFadeToP2 && !bFadeToP1) return;
  const int incoming = bFadeToP2 ? 2 : 1;
  mixer::CrossfadeStep(frm, incoming == 2 ? CrossfadeSpeedStep() : -CrossfadeSpeedStep());
  const qint16 threshold = StartThreshold(frm, 3 - incoming);
  const Deck in = DeckOf(frm, incoming);
  if (in.lngChannel == 0 || !in.sound().FSOUND_GetPaused(in.lngChannel)) return;
  if (RemainingSeconds(frm, 3 - incoming) > threshold) return;
  decks::lblPlayerPlay_Click(frm, incoming);
  AutoDJNotice(QStringLiteral("Playing Player %1...").arg(incoming));
  bNotifiedOfAutoDJHeadphone = false;
}

}  // namespace

void CreateTimerAutoDJ(frmPlayer& frm) {
  auto* timer = new platform::Timer(&frm);
  timer->setObjectName(QStringLiteral("TimerAutoDJ"));
  timer->setInterval(400);
  timer->setHandler([&frm] { TimerAutoDJ_Timer(frm); });
}

platform::Timer& TimerAutoDJ(frmPlayer& frm) {
  return *frm.findChild<platform::Timer*>(QStringLiteral("TimerAutoDJ"), Qt::FindDirectChildrenOnly);
}

void TimerAutoDJ_Timer(frmPlayer& frm) {
  if (frm.bStartup) return;
  static constexpr const char* kProc = "TimerAutoDJ_Timer";
  using ticks::step;
  step(kProc, "AutoFade", [&] { AutoFadeStep(frm); });
  if (!modVariables::bAutoDJ) return;
  step(kProc, "AutoDJBlink", [&] { BlinkAutoDJButton(frm); });
  step(kProc, "HeadphoneWarning1", [&] { WarnHeadphones(frm, 1); });
  step(kProc, "HeadphoneWarning2", [&] { WarnHeadphones(frm, 2); });
  step(kProc, "CrossfadeStart1", [&] { StartCrossfade(frm, 1); });
  // A fade that could not start switched Auto-DJ off.
  step(kProc, "CrossfadeStart2", [&] {
    if (modVariables::bAutoDJ) StartCrossfade(frm, 2);
  });
  step(kProc, "CrossfadeStep", [&] { StepCrossfade(frm); });
}

}  // namespace player::autodj
