// The Auto-DJ settings panel (picPLMenu 127): its Settings row opens it
// with the times in use, its Ok checks the two times and stores them with
// the crossfade speed and the Pick From list.
#include <cmath>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/SettingsFiles.h"
#include "player/autodj/AutoDJState.h"
#include "player/mixer/FxMenuCommands.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// A typed time as a number of two decimals, halves away from zero: the
// form both times are compared and stored in.
double TwoDecimals(const QString& text) { return RoundAway(NumericValue(text) * 100) / 100; }

// A plain decimal ("." whatever the desktop's locale) whose whole value a
// 16-bit setting can hold.
bool ValidTime(const QString& text) {
  return IsNumeric(text) && FitsInteger(RoundEven(TwoDecimals(text)));
}

void WriteAutoDJ(const char* key, const QString& value) {
  modINIMod::WriteINI(QStringLiteral("AUTODJ"), QString::fromLatin1(key), value, frame::ProfileSettingsFile());
}

}  // namespace

void AutoDJSettingsRow(frmPlayer& frm) {
  modErrorHandling::LogEvent(QStringLiteral("Change Auto-DJ Options"));
  controls::PictureBox& panel = frm.picPLMenu()(127);
  if (panel.Visible()) {
    panel.hide();
    return;
  }
  panel.Move(frm.picMain->Left() + 8955, frm.picMain->Top() + 4095, 2640, 3450);
  panel.raise();
  frm.txtSongInfo(1).setText(QString::number(modVariables::iFadeTime));
  frm.txtSongInfo(2).setText(QString::number(modVariables::iFadePlay));
  panel.show();
}

void AutoDJSettingsOk(frmPlayer& frm) {
  using namespace modVariables;
  modErrorHandling::LogEvent(QStringLiteral("Save Auto-DJ Settings"));
  const QString fadeText = frm.txtSongInfo(1).Text(), playText = frm.txtSongInfo(2).Text();
  if (!ValidTime(fadeText) || !ValidTime(playText)) {
    autodj::AutoDJNotice(QStringLiteral("Settings not changed! Invalid values."));
    return;
  }
  const double fade = TwoDecimals(fadeText), play = RoundEven(TwoDecimals(playText));
  if (play >= fade) {
    autodj::AutoDJNotice(QStringLiteral("Settings not changed!\r\nPlay time must be less than fade time."));
    return;
  }
  WriteAutoDJ("FADETIME", fadeText);
  iFadeTime = ToInteger(RoundEven(fade));
  WriteAutoDJ("FADEPLAY", playText);
  iFadePlay = ToInteger(play);
  WriteAutoDJ("CROSS-SPEED", QString::number(frm.cboSongInfo(7).ListIndex()));
  iCrossSpeed = frm.cboSongInfo(7).ListIndex();
  WriteAutoDJ("SELECT-FROM", QString::number(frm.cboSongInfo(8).ListIndex()));
  frame::AddNewMessage(QStringLiteral("Saved!\r\nFade Time: ") + fadeText + QStringLiteral(" seconds\r\nPlay Time: ") +
                           playText + QStringLiteral(" seconds\r\nCrossfade speed: ") + frm.cboSongInfo(7).Text() +
                           QStringLiteral("\r\nSelect from: ") + frm.cboSongInfo(8).Text() +
                           QStringLiteral("\r\nLog Stats: ") +
                           (frm.chkAutoLogStats->Value() != 0 ? QStringLiteral("Yes") : QStringLiteral("No")),
                       QStringLiteral("Simple"), false, false, QStringLiteral("Crit"), 1, 5, true);
  frm.picPLMenu()(126).hide();
  frm.picPLMenu()(127).hide();
  frm.Form_Paint();
}

}  // namespace player::mixer
