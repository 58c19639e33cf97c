#include "player/songinfo/SongInfoLabels.h"

#include <QThread>

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/displays/LedDigits.h"
#include "player/songinfo/CueInfo.h"
#include "player/songinfo/CueStore.h"
#include "player/songinfo/LoopEditor.h"
#include "player/songinfo/LoopStore.h"
#include "player/songinfo/LoopTaking.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr double kNudgeMs = 10;
// The cue pre-listen pauses this long at a nudge, so the DJ hears the jump.
constexpr double kCuePauseSeconds = 0.3;

void ChangeFxMenu(frmPlayer& frm, int deck) {
  controls::PictureBox& fx = frm.picFXMenu(deck - 1);
  controls::PictureBox& brakes = frm.picFXMenu(deck + 1);
  if (fx.Visible()) {
    fx.hide();
    brakes.hide();
    return;
  }
  // Over the deck's wheel, beside its FX corner: the corner stays free to
  // close the menu again. The face may have moved since the last time.
  const double left = deck == 1 ? 795 : 11795, top = deck == 1 ? 6900 : 6930;
  fx.Move(frm.picMain->Left() + left, frm.picMain->Top() + top);
  fx.raise();
  fx.show();
  brakes.hide();
}

// The new time of the loop's end that `Index` nudges, or the refusal.
QString LoopRefusal(const LoopEditorState& loop, int Index, double stored, double ms) {
  switch (Index) {
    // The length the page's song had on the headphones when the page
    // opened: by now they may hold another song, or none.
    case 2: return ms < loop.dblSongLength ? QString() : QStringLiteral("Loop end time cannot exceed song length!");
    // Without an edited start (a start being taken, or a loop too short to
    // edit) the stop cannot be checked against it, so it is not lowered.
    case 3:
      return loop.dblTempLoopStart >= 0 && ms - loop.dblTempLoopStart >= kShortestLoopMs ? QString() : kLoopTooShort;
    case 4: return loop.dblTempLoopStop - ms >= kShortestLoopMs ? QString() : kLoopTooShort;
    default:
      return stored > kNudgeMs ? QString() : QStringLiteral("Loop begin time cannot be\r\nbefore the song starts!");
  }
}

void NudgeLoop(frmPlayer& frm, int Index, frame::Trap& t) {
  if ((frm.bSettingTempLoopStop && frm.bPlayingTempLoop) || NoLoopSelected(frm)) return;
  const int n = SelectedLoopNumber(frm);
  const QString id = frm.sTempLoopID;
  if (n < 1) return;
  LoopEditorState& loop = frm.SongInfo().Loop;
  const bool stopEnd = Index == 2 || Index == 3;
  const QString& key = stopEnd ? kLoopStop : kLoopStart;
  double stored = -1;
  if (!t.step([&] { stored = ReadLoopTime(id, n, key); })) return;
  const double ms = stored + (Index == 2 || Index == 4 ? kNudgeMs : -kNudgeMs);
  const QString refusal = LoopRefusal(loop, Index, stored, ms);
  if (!refusal.isEmpty()) return frame::AddNewBasicMessage(refusal);
  bool written = false;
  if (!t.step([&] { written = WriteLoopTime(id, n, key, ms); })) return;
  if (!written) return frame::AddNewBasicMessage(kLoopNotStored);
  (stopEnd ? loop.dblTempLoopStop : loop.dblTempLoopStart) = ms;
  // A start moved back is heard at once when the headphones wait paused.
  if (Index == 5 && HeadphonesHoldLoopSong(frm)) {
    decks::DeckSound hp(3);
    t.step([&] {
      if (hp.FSOUND_IsPlaying(lngHPChannel) && hp.FSOUND_GetPaused(lngHPChannel))
        hp.FSOUND_Stream_SetTime(lngHPStream, ms);
    });
  }
  double start = -1, stop = -1;
  t.step([&] { stop = ReadLoopTime(id, n, kLoopStop); });
  t.step([&] { start = ReadLoopTime(id, n, kLoopStart); });
  t.step([&] { RewriteLoopRow(frm, n, LoopRowText(n, start, stop)); });
  t.step([&] { ChangeSongInfoLoopStartDigits(frm, displays::LedTimeText(start / 1000)); });
  t.step([&] { ChangeSongInfoLoopStopDigits(frm, displays::LedTimeText(stop / 1000)); });
}

// The headphones to the nudged cue; a running pre-listen pauses a moment
// first. Window events run during that pause, a second nudge among them,
// which moves the cue on from where this one left it. A pre-listen stopped
// meanwhile is not started again: the headphones would play on after Stop,
// with the page's boxes already free as if nothing played.
void MoveCuePreview(frmPlayer& frm, frame::Trap& t) {
  if (!HeadphonesHoldCueSong(frm)) return;
  decks::DeckSound hp(3);
  if (!frm.bPlayingTempCue) {
    t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, frm.dblTempCueStart); });
    return;
  }
  t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, true); });
  const double since = platform::clock().Monotonic();
  while (platform::clock().Monotonic() - since < kCuePauseSeconds) {
    platform::DoEvents();
    QThread::msleep(1);
  }
  if (!frm.bPlayingTempCue || !HeadphonesHoldCueSong(frm)) return;
  t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, frm.dblTempCueStart); });
  t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, false); });
}

void NudgeCue(frmPlayer& frm, int Index, frame::Trap& t) {
  const int n = SelectedCueNumber(frm);
  const QString id = frm.sTempCueID;
  double stored = -1;
  // A cue not set (-1), or one too near the start to go 10 ms back, stays.
  if (n < 1 || !t.step([&] { stored = ReadCueStart(id, n); }) || stored < kNudgeMs) return;
  const double ms = stored + (Index == 18 ? kNudgeMs : -kNudgeMs);
  bool written = false;
  if (!t.step([&] { written = WriteCueStart(id, n, QString::number(qint64(ms))); })) return;
  if (!written) return frame::AddNewBasicMessage(kCueNotStored);
  frm.dblTempCueStart = ms;
  t.step([&] { EditSelectedCue(frm, id); });
  t.step([&] { RewriteCueRow(frm, n, CueRowText(n, ReadCueStart(id, n))); });
  MoveCuePreview(frm, t);
}

// A help spot's text in the question box, with only its OK button.
void ShowHelpBox(frmPlayer& frm, int Index) {
  const QString text = Index == 19 ? QStringLiteral("\r\n1. Choose destination directory\r\n2. Select how to organize the move")
                                   : QStringLiteral("\r\nThis is where songs will be moved. Change this in options.");
  ticker::SetQuestion(frm, text, {}, false);
  ticker::ShowQuestionBox(frm, 5595, 1995, QStringLiteral("ok"), QStringLiteral("Ok in 5"), ticker::Answers::Ok);
}

}  // namespace

// Only the loop nudges look at the loop list: the cue nudges and the help
// spots lie on other pages, and a "NO LOOP" row left selected on the loop
// page, which is not even shown, would leave them dead without a word.
void lblSongInfo_Click(frmPlayer& frm, int Index) {
  if (Index >= 6 && Index <= 11) return ChangeFxMenu(frm, 1);
  if (Index >= 12 && Index <= 16) return ChangeFxMenu(frm, 2);
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblSongInfo_Click")};
  switch (Index) {
    case 2: case 3: case 4: case 5: return NudgeLoop(frm, Index, t);
    case 17: case 18: return NudgeCue(frm, Index, t);
    case 19: case 22: t.step([&] { ShowHelpBox(frm, Index); }); return;
    default: return;
  }
}

}  // namespace player::songinfo
