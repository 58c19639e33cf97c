#include "player/autodj/AutoDJOptions.h"

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "platform/ProgramState.h"
#include "player/autodj/AutoDJState.h"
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

bool DeckOpen(int choice) {
  return (choice == 0 && modVariables::lngP1Channel != 0) || (choice == 2 && modVariables::lngP2Channel != 0);
}

// The select-type box: "From the top" only for a list whose rows the
// Auto-DJ takes away; the choice made for such a list is remembered.
void SelectTypeClick(frmPlayer& frm, controls::ComboBox& box) {
  const bool changeable = BindKnownSource(frm).consumable;
  const bool fromTheTop = box.Text() == u"From the top";
  if (changeable && fromTheTop) modVariables::iAutoDJSelectFrom = 1;
  if (changeable && box.Text() == u"Randomly") modVariables::iAutoDJSelectFrom = 0;
  modErrorHandling::LogEvent(QStringLiteral("Auto DJ Select E = ") + QString::number(modVariables::iAutoDJSelectFrom));
  if (!fromTheTop || changeable) return;
  box.setListIndex(0);
  modVariables::iAutoDJSelectType = 0;
  AutoDJNotice(QStringLiteral("Cannot select 'From the top' if\r\nthe list cannot be changed!"));
  modErrorHandling::LogEvent(QStringLiteral("Cannot perform 'from the top' because of list"));
}

}  // namespace

void WireOptions(frmPlayer& frm) {
  frm.chkAutoLogStats->Click = [&frm] { chkAutoLogStats_Click(frm); };
  frm.chkAutoLogStats->GotFocus = [&frm] { frm.bSearchFocus = true; };
  frm.chkAutoLogStats->LostFocus = [&frm] { frm.bSearchFocus = false; };
  frm.cboSongInfo.Wire([&frm](int Index, controls::ComboBox& box) {
    box.Click = [&frm, Index] { cboSongInfo_Click(frm, Index); };
  });
}

void chkAutoLogStats_Click(frmPlayer& frm) {
  if (frm.bLogStatsClickBusy) return;
  frm.bLogStatsClickBusy = true;
  // A greyed box counts as on.
  const bool on = frm.chkAutoLogStats->Value() != controls::vbUnchecked;
  AutoDJNotice(on ? QStringLiteral("Play stats are 'On' when Auto-DJ is activated")
                  : QStringLiteral("Play stats are 'Off' when Auto-DJ is activated"));
  modVariables::bAutoDJLogStats = on;
  frm.bLogStatsClickBusy = false;
}

void cboSongInfo_Click(frmPlayer& frm, int Index) {
  controls::ComboBox& box = frm.cboSongInfo(Index);
  if (Index == 0) songinfo::EditSelectedCue(frm, frm.sTempCueID);
  if (Index == 2) songinfo::LoadSelectedSongInfoLoop(frm, frm.sTempLoopID);
  if ((Index == 1 || Index == 3) && DeckOpen(box.ListIndex())) box.setListIndex(kHeadphones);
  if (Index == 6) SelectTypeClick(frm, box);
  if (Index == 5) stats::LoadSelectedPlayHistory(frm);
  if (frm.picJog(0).isVisible()) frm.picJog(0).setFocus();
}

}  // namespace player::autodj
