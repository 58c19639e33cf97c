/*
 * Builds a deck's FxDeck from deck 1's or deck 2's fields of the form. Also writes and reads back
 * the percentage captions of the effect read-outs.
 */
#include "player/mixer/FxDeck.h"

#include "platform/VbError.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {

FxDeck FxOf(frmPlayer& frm, int number) {
  // Any number other than 1 selects deck 2's fields.
  const bool one = number == 1;
  return FxDeck{decks::DeckOf(frm, number), one ? frm.FxP1 : frm.FxP2, one ? frm.iP1FlangerPeak : frm.iP2FlangerPeak,
                one ? frm.iP1EchoPeak : frm.iP2EchoPeak};
}

QString PercentCaption(int amount) { return QString::number(amount) + QLatin1Char('%'); }

bool HoldsPercent(const QString& caption) {
  QString text = caption;
  text.remove(QLatin1Char('%'));
  return IsNumeric(text);
}

int ReadPercent(const QString& caption) {
  // The check runs before any conversion, so a caption with no number raises error 13 and nothing
  // is parsed.
  if (!HoldsPercent(caption)) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  QString text = caption;
  text.remove(QLatin1Char('%'));
  return ToInteger(RoundAway(NumericValue(text)));
}

bool EffectViewOn(frmPlayer& frm, int number) { return (number == 1 ? frm.DeckP1 : frm.DeckP2).bControlsOff; }

}  // namespace player::mixer
