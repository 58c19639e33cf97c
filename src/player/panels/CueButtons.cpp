// The cue page's buttons: the default-cue toggle (53), Edit Cue (54) and
// Create Cue (55), which uncover the cue editor below the list, and the cue
// commands (56 Remove, 57 and 58 Load To Player 1 and 2, 60 Set Cue Point,
// 62 and 63 the pre-listen's play and stop).
#include "frame/Messages.h"
#include "player/panels/ButtonStates.h"
#include "player/panels/Commands.h"
#include "player/songinfo/CueCommands.h"
#include "player/songinfo/CuePreListen.h"
#include "player/songinfo/CueStore.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"
#include "songs/SongIdentity.h"

namespace player::panels {
namespace {

constexpr int kPage = 52, kCueList = 0, kDefaultCue = 53;
constexpr double kWithEditor = 4680;

bool FreeCueSelected(frmPlayer& frm) {
  return frm.cboSongInfo(kCueList).Text().contains(QStringLiteral("NO CUE"));
}

// The toggle names the selected cue the song's default, or no cue. A song
// that has lost its per-song INI gets a new ID and INI first, and the
// default is written there; without an ID nothing is written.
void ToggleDefaultCue(frmPlayer& frm) {
  const int n = songinfo::SelectedCueNumber(frm);
  if (n < 1 || FreeCueSelected(frm)) return;
  if (!songs::CheckForSongINIFile(frm.sTempCueFile)) {
    const QString id = songs::CreateIDForMP3(frm.sTempCueFile);
    if (id.isEmpty()) return;
    songs::CreateSongINIFile(frm.sTempCueFile, id);
    frm.sTempCueID = id;
  }
  const bool makeDefault = ButtonValue(frm, kDefaultCue) == kValueA;
  if (!songinfo::WriteDefaultCue(frm.sTempCueID, makeDefault ? QString::number(n) : QStringLiteral("-1"))) return;
  ShowButtonValue(frm, kDefaultCue, makeDefault ? kValueB : kValueA);
}

void ShowCueEditor(frmPlayer& frm) { frm.picPLMenu()(kPage).setHeight(kWithEditor); }

// Selects the first free cue and uncovers the editor for it.
void CreateCue(frmPlayer& frm) {
  controls::ComboBox& list = frm.cboSongInfo(kCueList);
  for (int row = 0; row < 5 && row < list.ListCount(); ++row) {
    list.setListIndex(row);
    if (FreeCueSelected(frm)) {
      list.setListIndex(row);
      return ShowCueEditor(frm);
    }
    if (row == 4) {
      return frame::AddNewMessage(QStringLiteral("No available Cues left!"), QStringLiteral("Simple"), true, false,
                                  QStringLiteral("Crit"), 1, 5, true);
    }
    songinfo::DrawEmptyCueStrip(frm);
  }
}

}  // namespace

void CueButton(frmPlayer& frm, int Index, const PressContext&) {
  switch (Index) {
    case kDefaultCue: return ToggleDefaultCue(frm);
    case 54: return ShowCueEditor(frm);
    case 55: return CreateCue(frm);
    case 56: return songinfo::RemoveCuePoint(frm, frm.sTempCueID, songinfo::SelectedCueNumber(frm));
    case 57: return songinfo::LoadSelectedCue(frm, 1);
    case 58: return songinfo::LoadSelectedCue(frm, 2);
    case 60: return songinfo::SetCuePoint(frm);
    case 62: return songinfo::StartPlayingForCuePoint(frm);
    case 63: return songinfo::StopPlayingForCuePoint(frm);
    default: return;
  }
}

}  // namespace player::panels
