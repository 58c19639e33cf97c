// The question box picPLMenu(101): the few questions the main window asks
// without a modal dialog. An asker writes the question text
// (lblPlaylistInfo(11)), the action word (lblPlaylistInfo(12)) and the
// countdown ("No in 5" or "Ok in 5", lblPlaylistInfo(13)) and shows the box;
// Yes acts on the action word alone:
//   "shutdown"   power down, then end the program, or shut the PC down and
//                wait for the end (ShutDownWait.h)
//   "movefiles"  start moving the organiser's songs
//   "RF:..."     delete the song file recorded with the question
// Any other word (a notice's "ok", the idle "none") has nothing to carry out:
// Yes then answers No. No, OK and the end of the countdown close the box.
#pragma once
#include <QStringList>

namespace player {
class frmPlayer;
}

namespace player::ticker {

// The question text and look of the question about to be shown: `question`
// as it stands, then each of `songLines` (a title, an artist: outside text
// of any length) cut to one line of the box, so that every line shows and
// none runs into the countdown; "Shutdown PC?" shows with the Power Down
// question only. The box may have been left by a question that was never
// answered, so every question sets its whole look.
void SetQuestion(frmPlayer& frm, const QString& question, const QStringList& songLines, bool powerDown);

// Which answers the box offers: Yes and No, or OK alone.
enum class Answers { YesNo, Ok };
// Shows the box with its top left corner at (`left`, `top`) in twips, over
// everything else, with the action word Yes carries out, the countdown text
// and its buttons. The question text is set before, by SetQuestion.
void ShowQuestionBox(frmPlayer& frm, double left, double top, const QString& action, const QString& countdown,
                     Answers answers);

// Yes. While one answer works (the power-down lets window events run) the
// box's buttons are disabled and a second Yes returns at once.
void MessageResponseYes(frmPlayer& frm);
// No and OK.
void MessageResponseNo(frmPlayer& frm);
// Closes the box and puts its labels back: "question", "none", "No in 5".
void ResetMessageYesNo(frmPlayer& frm);
// Shuts the computer down at once (the player is the desktop's shell).
void ShellShutDown(frmPlayer& frm);

// The end the window manager's close and the desktop's end signals ask for:
// the power-down sequence, the session's error log, and the end of the
// program, there and then; the stored shut-down choice is left as it is.
[[noreturn]] void PowerDownAndEnd(frmPlayer& frm);

}  // namespace player::ticker
