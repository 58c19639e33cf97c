#include "player/mixer/FxAmount.h"

#include <algorithm>

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/Decks.h"
#include "player/decks/PlayPause.h"
#include "player/mixer/FxDeck.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// The manual brake: the deck slows by 250 Hz a clockwise step and speeds up
// again counter-clockwise; at 90 the other deck starts, at 98 this deck stops.
void BrakeStep(frmPlayer& frm, const FxDeck& x, const QString& sDirection, int& amount, frame::Trap& t) {
  const int number = x.number();
  decks::DeckSound sound = x.d.sound();
  const decks::Deck other = decks::DeckOf(frm, Other(number));
  decks::DeckSound otherSound = other.sound();
  const bool otherReady =
      !other.s.sFilename.isEmpty() && other.lngChannel != 0 && otherSound.FSOUND_GetPaused(other.lngChannel);
  if (x.d.lngChannel == 0 && !otherReady) {
    t.step([&] {
      frame::AddNewMessage(QStringLiteral("You must have a song loaded in Player %1 and Paused!").arg(Other(number)),
                           QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
    });
    amount = -1;  // the read-out keeps its caption
    return;
  }
  int hertz = 0;
  t.step([&] { hertz = sound.FSOUND_GetFrequency(x.d.lngChannel); });
  int target = -1;
  if (sDirection == QLatin1String("CW")) target = std::max(hertz - 250, kBrakeFloorHz);
  else if (sDirection == QLatin1String("CCW")) target = amount == 0 ? 44100 : hertz + 250;
  if (target >= 0) {
    t.step([&] { sound.FSOUND_SetFrequency(x.d.lngChannel, target); });
    t.step([&] { sound.FSOUND_SetFrequency(x.d.lngChannelB, target); });
  }
  if (amount >= 90 && amount <= 92) {
    t.step([&] {
      const bool otherIdle = other.lngChannel == 0 || otherSound.FSOUND_GetPaused(other.lngChannel);
      if (otherIdle && !other.s.sFilename.isEmpty()) number == 1 ? decks::PlayP2(frm) : decks::PlayP1(frm);
    });
  }
  if (amount >= 98 && amount <= 100) {
    t.step([&] { number == 1 ? decks::StopPlayer1(frm, true) : decks::StopPlayer2(frm, true); });
    amount = 0;
  }
}

void ChangeFX(frmPlayer& frm, int number, const QString& sDirection) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeP%1FX").arg(number)};
  const FxDeck x = FxOf(frm, number);
  decks::DeckSound sound = x.d.sound();
  // A running brake owns the read-out ("Wait..", "Vol: ...") and the speed;
  // the wait counts as running even when the DJ plays the deck meanwhile,
  // since a step would read "Wait.." as its amount and fail with an error
  // report in the middle of the mix.
  if (x.d.bHPOn || x.fx.brake.Running()) return;
  if (x.d.lngChannel != 0 && sound.FSOUND_GetPaused(x.d.lngChannel)) return;

  auto& label = frm.lblFXSettings;
  int limit = 0, amount = 0;
  if (!t.step([&] { limit = ReadPercent(label(x.lblPeak()).Caption()); })) return;
  if (!t.step([&] { amount = ReadPercent(label(x.lblCurrent()).Caption()); })) return;
  if (sDirection == QLatin1String("CW")) {
    if (amount < limit) ++amount;
  } else if (sDirection == QLatin1String("CCW")) {
    if (amount <= limit && amount > 0) --amount;
  }

  const pictures::Picture title = frm.picFXSettings(x.title()).Picture();
  const auto shows = [&](int number) { return title == frm.imgTimerPics.ListImages(number).Picture; };
  if (shows(x.picFlanger())) {
    x.iFlangerPeak = limit;
    x.d.s.iFlangerCurr = static_cast<qint16>(amount);
    t.step([&] { sound.FSOUND_FX_SetFlanger(x.d.s.lngFlangerID, amount, amount, 40.0f, 0.0f, 0, 2.0f, 3); });
  } else if (shows(x.picEcho())) {
    x.iEchoPeak = limit;
    x.d.s.iEchoCurr = static_cast<qint16>(amount);
    // Half the amount, halves up: 37 gives 19.
    const float wetDry = static_cast<float>((amount + 1) / 2);
    t.step([&] { sound.FSOUND_FX_SetEcho(x.d.s.lngEchoID, wetDry, 0.0f, 1000.0f, 1000.0f, 0); });
  } else if (shows(x.picBrakes())) {
    if (frm.picFXSettings(x.panel()).Picture() != frm.imgTimerPics.ListImages(x.picManualBrake()).Picture) return;
    BrakeStep(frm, x, sDirection, amount, t);
    if (amount < 0) return;
  } else {
    return;
  }
  t.step([&] { label(x.lblCurrent()).setCaption(PercentCaption(amount)); });
}

}  // namespace

void ChangeP1FX(frmPlayer& frm, const QString& sDirection) { ChangeFX(frm, 1, sDirection); }
void ChangeP2FX(frmPlayer& frm, const QString& sDirection) { ChangeFX(frm, 2, sDirection); }

}  // namespace player::mixer
