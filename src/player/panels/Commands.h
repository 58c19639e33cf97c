// The commands the dispatcher (Dispatcher.cpp) runs for the panel buttons'
// Indexes, grouped by the buttons they serve, each group with the file
// that holds it. Buttons 2, 4, 5 and 8 are in MenuButtons.h; the mixer's
// (93, 95, 98, 122-125) in mixer/VolumeButton.h, PitchButtons.h and
// FxMixerButtons.h.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

struct PressContext;

// Left button column (1, 6, 7, 9): EditMp3.cpp; ProgramButtons.cpp.
void EditMp3Button(frmPlayer& frm, const PressContext& press);
void ShutdownButton(frmPlayer& frm, const PressContext& press);
// While a deck plays, queues "Stop playing music before you Power Down" and
// answers true: neither the Shutdown button nor the window's close ends the
// program under the DJ's music.
bool RefusePowerDownWhileMusicPlays(frmPlayer& frm);
void StandbyButton(frmPlayer& frm);
void ConfigOptionsButton(frmPlayer& frm);
// Send To menu and favourite sections (16-20, 23-33): SendToMenu.cpp.
void SendToCommand(frmPlayer& frm, int Index, const PressContext& press);
// Tag editor (12, 13) and the song-info menu's entries (35, 41-45):
// SongInfoEntries.cpp.
void TagEditorButton(frmPlayer& frm, int Index, const PressContext& press);
void SongInfoEntry(frmPlayer& frm, int Index, const PressContext& press);
// Comments (48, 49, 51), cue (53-58, 60, 62, 63) and loop (79, 81-91)
// sub-windows: CommentsButtons.cpp, CueButtons.cpp, LoopButtons.cpp.
void CommentsButton(frmPlayer& frm, int Index, const PressContext& press);
void CueButton(frmPlayer& frm, int Index, const PressContext& press);
void LoopButton(frmPlayer& frm, int Index, const PressContext& press);
// Yes/No box (102-104), Refresh Songs (106), Manage Watch List (107):
// QuestionButtons.cpp.
void YesNoAnswer(frmPlayer& frm, int Index);
void RefreshSongsEntry(frmPlayer& frm);
void ManageWatchListEntry(frmPlayer& frm);
// Saved playlists (109, 112, 113), Save Playlist As (110, 117, 118), Clear
// Playlist (114): SavedPlaylistsPanel.cpp, SaveBox.cpp, ListCommands.cpp.
void SavedPlaylistsButton(frmPlayer& frm, int Index);
void SaveBoxButton(frmPlayer& frm, int Index);
void ClearPlaylistEntry(frmPlayer& frm);
// Play history (116, 120, 121): PlayHistoryPanel.cpp.
void PlayHistoryButton(frmPlayer& frm, int Index);
// Auto-DJ list binding (128): AutoDJBinding.cpp.
void AutoDJListEntry(frmPlayer& frm);
// New Songs review (130-134): NewSongsReviewButtons.cpp.
void NewSongsReviewButton(frmPlayer& frm, int Index);
// Track Plays (136), Mix-Up (137): ListCommands.cpp.
void TrackPlaysEntry(frmPlayer& frm);
void MixUpEntry(frmPlayer& frm);
// Deck loads (142, 143), list arrows (144, 145), iPod refresh (162):
// Commands.cpp, on to DeckLoadButtons.cpp.
void DeckLoadButton(frmPlayer& frm, int Index, const PressContext& press);
void ListArrowButton(frmPlayer& frm, int Index);
void IPodRefreshButton(frmPlayer& frm);
// Key locks (150, 152), headphones (153, 154): KeyLockButtons.cpp,
// HeadphoneButtons.cpp.
void KeyLockButton(frmPlayer& frm, int Index);
void HeadphoneButton(frmPlayer& frm, int Index);
// Event-log close (151), Help (156): DraggedPanels.cpp, HelpButton.cpp.
void EventLogCloseButton(frmPlayer& frm);
void HelpButton(frmPlayer& frm);

}  // namespace player::panels
