/*
 * Runs the typed command mode, with its state on the frame in bCommandMode, sCommandString and
 * iCommandTimer. EnterCommandMode switches the mode on, ShowCommandText adds each key's character
 * and restarts the count, and RunCommand runs the table entry that equals the whole typed text.
 * CommandModeCountdown, run by the one-second tick, counts the timer down, updates the caption's
 * "Exiting in" and ends the mode at zero. Every step echoes in the ticker through Say.
 */
#include "player/keys/CommandMode.h"

#include <functional>

#include "frame/Messages.h"
#include "platform/Events.h"
#include "player/decks/Decks.h"
#include "player/keys/KeyActions.h"
#include "player/mixer/FxMenu.h"
#include "player/window/frmPlayer.h"

namespace modWinHook {
namespace {

using player::frmPlayer;

// Each message is a critical "Simple" one; `part` sets where PlaceMessage puts the ticker picture.
void Say(frmPlayer& frm, const QString& text, bool blink, int part) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, blink);
  PlaceMessage(frm, part);
}

// A deck control's click, or its release, as the DJ's mouse gives it.
void ClickControl(controls::ControlArray<controls::Label>& array, int Index) {
  if (array.Exists(Index) && array(Index).Click) array(Index).Click();
}
void ReleaseControl(controls::ControlArray<controls::Label>& array, int Index) {
  if (array.Exists(Index) && array(Index).MouseUp) array(Index).MouseUp(1, 0, 1.0f, 1.0f);
}

// With no cue set the Stop label gets its click; with one set it gets a mouse-up instead.
void CueDeck(frmPlayer& frm, int deck) {
  auto& stop = deck == 1 ? frm.lblPlayer1Stop : frm.lblPlayer2Stop;
  const bool cueSet = deck == 1 ? frm.DeckP1.bCueSet : frm.DeckP2.bCueSet;
  if (!cueSet) ClickControl(stop, 1);
  else ReleaseControl(stop, 1);
}

struct Command {
  const char* text;
  const char* confirmation;
  std::function<void(frmPlayer&)> action;
};

// Built on the first call. Matching is exact and whole-text, and KeyToCommandChar yields only
// capitals and digits, so "AFP1" is typed as A, F, P, 1. "FJKEF" does nothing and confirms with
// only "Executed!".
const std::vector<Command>& Commands() {
  static const std::vector<Command> table{
      {"AFP1", "Auto Fade Player 1", [](frmPlayer& f) { player::mixer::lblFXLabel_Click(f, 11); }},
      {"AFP2", "Auto Fade Player 2", [](frmPlayer& f) { player::mixer::lblFXLabel_Click(f, 17); }},
      {"PP1", "Play player 1", [](frmPlayer& f) { ClickControl(f.lblPlayer1Play, 1); }},
      {"PP2", "Play player 2", [](frmPlayer& f) { ClickControl(f.lblPlayer2Play, 1); }},
      {"SP1", "Stop player 1", [](frmPlayer& f) { player::decks::StopPlayer1(f, true); }},
      {"SP2", "Stop player 2", [](frmPlayer& f) { player::decks::StopPlayer2(f, true); }},
      {"CP1", "Cue player 1", [](frmPlayer& f) { CueDeck(f, 1); }},
      {"CP2", "Cue player 2", [](frmPlayer& f) { CueDeck(f, 2); }},
      {"EVENTLOG", "Event log showing", [](frmPlayer& f) { ShowEventLog(f); }},
      {"FJKEF", "", [](frmPlayer&) {}},
  };
  return table;
}

void EndMode(frmPlayer& frm) {
  frm.bCommandMode = false;
  frm.sCommandString.clear();
}

}  // namespace

// The codes 65 to 90 and 49 to 57 are those of the characters themselves: 0x41 gives "A". Keypad
// digits (0x60 to 0x69) fall outside and add nothing.
QString KeyToCommandChar(std::uint32_t vk) {
  if (vk >= 65 && vk <= 90) return QString(QChar(static_cast<char16_t>(vk)));
  if (vk >= 49 && vk <= 57) return QString(QChar(static_cast<char16_t>(vk)));
  if (vk == 48) return QStringLiteral("Z");
  return {};
}

void EnterCommandMode(frmPlayer& frm) {
  frm.bCommandMode = true;
  // The first tick takes 11 to 10 and leaves the caption's "10 seconds" unchanged, because it
  // looks for "11 seconds". Later ticks step the caption down, and the mode ends on the eleventh
  // tick.
  frm.iCommandTimer = 11;
  Say(frm, QStringLiteral("Entered Command Mode!\r\nExiting in 10 seconds"), true, 3);
}

void ShowCommandText(frmPlayer& frm, std::uint32_t vk) {
  // A key with no character still gets here, so it adds nothing but restarts the count.
  frm.sCommandString += KeyToCommandChar(vk);
  Say(frm, QStringLiteral("CMD=") + frm.sCommandString + QStringLiteral("\r\nExiting in 5 seconds"), false, 2);
  // The count restarts before events are let run: what runs meanwhile may
  // end the mode (Enter's release, typed fast, runs the command; the
  // countdown's last tick), and an ended mode must stay ended, or the next
  // keys would be taken as a command's characters.
  frm.iCommandTimer = 6;
  frm.bCommandMode = true;
  platform::DoEvents();
}

void RunCommand(frmPlayer& frm) {
  // Enter with nothing typed ends the mode and takes the messages off.
  if (frm.sCommandString.isEmpty()) {
    frm.bCommandMode = false;
    frm.TurnOffPlayerMessages();
    return;
  }
  // While this is raised, the key map treats the keys that an action's event pumping lets through
  // as typing: "/" and the keypad's hot keys do nothing.
  frm.bSearchFocus = true;
  // The text box flag comes down again whatever the command does.
  struct Restore {
    frmPlayer& f;
    ~Restore() { f.bSearchFocus = false; }
  } restore{frm};
  const QString typed = frm.sCommandString;
  for (const Command& command : Commands()) {
    if (typed != QLatin1String(command.text)) continue;
    EndMode(frm);  // a command that pumps events must not see the mode still on
    command.action(frm);
    // The confirmation comes only after the action returns. If the action throws, the mode has
    // already ended and Restore still lowers the flag.
    Say(frm, QLatin1String(command.confirmation) + QStringLiteral("\r\nExecuted!"), false, 2);
    return;
  }
  // `typed` is a copy, so the report still shows it after EndMode clears the string.
  Say(frm, QStringLiteral("No command for:\r\n") + typed, false, 2);
  EndMode(frm);
}

void ShowEventLog(frmPlayer& frm) {
  controls::PictureBox& panel = frm.picPLMenu()(149);
  // The panel is moved only when its height differs, so a panel already that size keeps its place.
  if (panel.Height() != 3975) panel.Move(3150, 945, 8070, 3975);
  panel.raise();
  panel.show();
}

}  // namespace modWinHook

namespace player::countdowns {

void CommandModeCountdown(frmPlayer& frm) {
  if (!frm.bCommandMode) return;
  --frm.iCommandTimer;
  const QString caption = frm.lblMessage->Caption();
  if (caption.contains(QStringLiteral("Exiting in "))) {
    // With the timer at 5 after the decrement, "Exiting in 6 seconds" becomes "Exiting in 5
    // seconds". If the caption lacks the old count, it stays as it is.
    const QString was = QStringLiteral("Exiting in %1 seconds").arg(frm.iCommandTimer + 1);
    const QString now = QStringLiteral("Exiting in %1 seconds").arg(frm.iCommandTimer);
    frm.lblMessage->setCaption(QString(caption).replace(was, now));
  }
  // The end also takes the ticker messages off.
  if (frm.iCommandTimer <= 0) {
    frm.bCommandMode = false;
    frm.sCommandString.clear();
    frm.TurnOffPlayerMessages();
  }
}

}  // namespace player::countdowns
