// The three buttons at the top of the left column that act on the program
// as a whole: Shutdown (6) asks the power-down question, Standby (7) puts
// the stand-by window in the main window's place, Config Options (9) opens
// the settings dialog.
#include "frame/Messages.h"
#include "frame/startup/frmDisplayBack.h"
#include "player/decks/Decks.h"
#include "player/panels/Commands.h"
#include "player/settings/ConfigDialog.h"
#include "player/standby/frmStandby.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

// A deck plays: it holds a song and its channel sounds.
bool DeckPlays(frmPlayer& frm, int deck) {
  const QString& song = deck == 1 ? frm.DeckP1.sFilename : frm.DeckP2.sFilename;
  return !song.isEmpty() && decks::IsPlayerPlaying(frm, deck);
}

}  // namespace

bool RefusePowerDownWhileMusicPlays(frmPlayer& frm) {
  if (!DeckPlays(frm, 1) && !DeckPlays(frm, 2)) return false;
  frame::AddNewMessage(QStringLiteral("Stop playing music before you Power Down"), QStringLiteral("Simple"), true,
                       false, QStringLiteral("Crit"), 1, 5, true);
  return true;
}

void ShutdownButton(frmPlayer& frm, const PressContext&) {
  if (RefusePowerDownWhileMusicPlays(frm)) return;
  controls::PictureBox& box = frm.picPLMenu()(101);
  controls::PictureBox& pointer = frm.picPLMenu()(10);
  if (box.Visible()) {
    box.hide();
    pointer.hide();
    return;
  }
  frm.CloseAllPLWindows();
  ticker::SetQuestion(frm, QStringLiteral("\r\nAre you sure you want to Power Down?"), {}, true);
  ticker::ShowQuestionBox(frm, 1185, 90, QStringLiteral("shutdown"), QStringLiteral("No in 5"),
                          ticker::Answers::YesNo);
  pointer.Move(1095, 180);
  pointer.raise();
  pointer.show();
}

void StandbyButton(frmPlayer& frm) {
  frame::frmDisplayBack::Instance().hide();
  frm.hide();
  standby::frmStandby::Instance().show();
}

void ConfigOptionsButton(frmPlayer& frm) { settings::ShowConfigModal(frm); }

}  // namespace player::panels
