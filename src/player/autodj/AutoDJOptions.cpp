/*
 * Holds the Auto-DJ option values, puts them back on each program-state reset, and hooks the
 * log-stats box and the cboSongInfo combos to their click handlers. After WireOptions has run, the
 * handlers write the shared values the Auto-DJ reads. cboSongInfo_Click dispatches on the combo
 * index: to the cue, loop and play-history editors, or it corrects a choice the current deck or
 * list state forbids.
 */
#include "player/autodj/AutoDJOptions.h"

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "platform/ProgramState.h"
#include "player/songinfo/CueInfo.h"
#include "player/songinfo/LoopEditor.h"
#include "player/stats/PlayHistory.h"
#include "player/window/frmPlayer.h"

namespace modVariables {

int iFadeTime = 0;
int iFadePlay = 0;
controls::ListView* lvwAutoDJSource = nullptr;
bool bAutoDJLogStats = false;
int iCrossSpeed = 0;
bool bAutoDJAllowed = false;
int iAutoDJSelectType = 0;
int iAutoDJSelectFrom = 0;

namespace {
// The registration runs during static initialization; its lambda later restores the same values
// the initializers above give.
const bool registered = platform::OnResetProgramState([] {
  iFadeTime = iFadePlay = iCrossSpeed = iAutoDJSelectType = iAutoDJSelectFrom = 0;
  lvwAutoDJSource = nullptr;
  bAutoDJLogStats = bAutoDJAllowed = false;
});
}  // namespace

}  // namespace modVariables

namespace player::autodj {
namespace {

constexpr int kHeadphones = 1;

// Whether the Auto-DJ may take the songs of `list` from the top: only from
// the lists whose rows it takes away.
bool MayTakeFromTop(const controls::ListView* list) {
  if (!list) return true;  // no source yet: the Auto-DJ list stands in
  const QString& name = list->Name();
  // Only these three names pass, so a list such as lvwFull makes a "From the top" choice get
  // refused.
  return name == u"lvwDJPlaylist" || name == u"lvwAutoDJList" || name == u"lvwRequests";
}

bool DeckOpen(int choice) {
  // Choice 0 counts as open only while deck 1 has a channel, and choice 2 only while deck 2 has
  // one; any other choice never does.
  return (choice == 0 && modVariables::lngP1Channel != 0) || (choice == 2 && modVariables::lngP2Channel != 0);
}

}  // namespace

void WireOptions(frmPlayer& frm) {
  frm.chkAutoLogStats->Click = [&frm] { chkAutoLogStats_Click(frm); };
  frm.cboSongInfo.Wire([&frm](int Index, controls::ComboBox& box) {
    box.Click = [&frm, Index] { cboSongInfo_Click(frm, Index); };
  });
}

void chkAutoLogStats_Click(frmPlayer& frm) {
  // A click that arrives while this one still runs returns at once; the flag is cleared again at
  // the end.
  if (frm.bLogStatsClickBusy) return;
  frm.bLogStatsClickBusy = true;
  const bool on = frm.chkAutoLogStats->Value() == controls::vbChecked;
  frame::AddNewMessage(on ? QStringLiteral("Play stats are 'On' when Auto-DJ is activated")
                          : QStringLiteral("Play stats are 'Off' when Auto-DJ is activated"),
                       QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
  modVariables::bAutoDJLogStats = on;
  frm.bLogStatsClickBusy = false;
}

void cboSongInfo_Click(frmPlayer& frm, int Index) {
  controls::ComboBox& box = frm.cboSongInfo(Index);
  if (Index == 0) songinfo::EditSelectedCue(frm, frm.sTempCueID);
  if (Index == 2) songinfo::LoadSelectedSongInfoLoop(frm, frm.sTempLoopID);
  // For example, choosing item 2 in box 3 while deck 2 has a channel moves that box to item 1.
  if ((Index == 1 || Index == 3) && DeckOpen(box.ListIndex())) box.setListIndex(kHeadphones);
  if (Index == 6) {
    modVariables::iAutoDJSelectFrom = box.ListIndex();
    modErrorHandling::LogEvent(QStringLiteral("Auto DJ Select E = ") + QString::number(modVariables::iAutoDJSelectFrom));
    // The choice is logged before this check, so the log also shows a value 1 that is then
    // refused.
    if (box.ListIndex() == 1 && !MayTakeFromTop(modVariables::lvwAutoDJSource)) {
      box.setListIndex(0);
      frame::AddNewMessage(QStringLiteral("Cannot select 'From the top' if\nthe list cannot be changed!"),
                           QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
      modErrorHandling::LogEvent(QStringLiteral("Cannot perform 'from the top' because of list"));
    }
  }
  if (Index == 5) stats::LoadSelectedPlayHistory(frm);
  if (frm.picJog(0).isVisible()) frm.picJog(0).setFocus();
}

}  // namespace player::autodj
