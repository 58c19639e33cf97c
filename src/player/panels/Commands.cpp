#include "player/panels/Commands.h"

#include "player/panels/DeckLoadButtons.h"

namespace player::panels {

void EditMp3Button(frmPlayer&, const PressContext&) {}
void ShutdownButton(frmPlayer&, const PressContext&) {}
void StandbyButton(frmPlayer&) {}
void ConfigOptionsButton(frmPlayer&) {}
void SendToCommand(frmPlayer&, int, const PressContext&) {}
void TagEditorButton(frmPlayer&, int, const PressContext&) {}
void SongInfoEntry(frmPlayer&, int, const PressContext&) {}
void CommentsButton(frmPlayer&, int, const PressContext&) {}
void CueButton(frmPlayer&, int, const PressContext&) {}
void LoopButton(frmPlayer&, int, const PressContext&) {}
void MasterVolumeButton(frmPlayer&) {}
void PitchReturnButton(frmPlayer&, int) {}
void YesNoAnswer(frmPlayer&, int) {}
void RefreshSongsEntry(frmPlayer&) {}
void ManageWatchListEntry(frmPlayer&) {}
void SavedPlaylistsButton(frmPlayer&, int) {}
void SaveBoxButton(frmPlayer&, int) {}
void ClearPlaylistEntry(frmPlayer&) {}
void PlayHistoryButton(frmPlayer&, int) {}
void MixerButton(frmPlayer&, int) {}
void AutoDJListEntry(frmPlayer&) {}
void NewSongsReviewButton(frmPlayer&, int) {}
void TrackPlaysEntry(frmPlayer&) {}
void MixUpEntry(frmPlayer&) {}
void DeckLoadButton(frmPlayer& frm, int Index, const PressContext&) { DeckLoadButtons(frm, Index); }
void ListArrowButton(frmPlayer& frm, int Index) { DeckLoadButtons(frm, Index); }
void IPodRefreshButton(frmPlayer& frm) { DeckLoadButtons(frm, 162); }
void EventLogCloseButton(frmPlayer&) {}
void HelpButton(frmPlayer&) {}

}  // namespace player::panels
