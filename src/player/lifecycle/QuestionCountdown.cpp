// The question box that closes by itself, counted down by the one-second
// tick.
#include "platform/VbError.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/lifecycle/QuestionCountdown.h"
#include "player/window/frmPlayer.h"

namespace player::countdowns {

void YesNoCountdown(frmPlayer& frm) {
  if (!frm.picPLMenu()(101).Visible()) return;
  controls::Label& countdown = frm.lblPlaylistInfo()(13);
  const QString caption = countdown.Caption();
  const QChar last = caption.isEmpty() ? QChar() : caption.back();
  // Only the caption's last character is counted. An empty caption, or a last character that is
  // not an ASCII digit, raises a type mismatch.
  if (!last.isDigit() || last.unicode() > 0x7f)
    throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  const int n = last.unicode() - '0';
  // At 1 the box closes through ResetMessageYesNo instead of showing 0.
  if (n == 1) {
    ticker::ResetMessageYesNo(frm);
    return;
  }
  // "No in 5" becomes "No in 4"; any caption not beginning with "No" continues as "Ok in".
  const QString word = caption.left(2) == u"No" ? QStringLiteral("No in ") : QStringLiteral("Ok in ");
  countdown.setCaption(word + QString::number(n - 1));
}

}  // namespace player::countdowns
