// The commands of the panel buttons that come with their own work. The
// dispatcher already routes each Index here; until its work is built, each
// does nothing. Grouped by the buttons they serve.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

struct PressContext;

// Left button column.
void EditMp3Button(frmPlayer& frm, const PressContext& press);
void ShutdownButton(frmPlayer& frm, const PressContext& press);
// While a deck plays, queues "Stop playing music before you Power Down" and
// answers true: neither the Shutdown button nor the window's close ends the
// program under the DJ's music.
bool RefusePowerDownWhileMusicPlays(frmPlayer& frm);
void StandbyButton(frmPlayer& frm);
void ConfigOptionsButton(frmPlayer& frm);
// Send To menu and favourite sections (16-20, 23-33).
void SendToCommand(frmPlayer& frm, int Index, const PressContext& press);
// Tag editor (12, 13) and the song-info menu's entries (35, 41-45).
void TagEditorButton(frmPlayer& frm, int Index, const PressContext& press);
void SongInfoEntry(frmPlayer& frm, int Index, const PressContext& press);
// Comments (48, 49, 51), cue (53-58, 60, 62, 63) and loop (79, 81-91) sub-windows.
void CommentsButton(frmPlayer& frm, int Index, const PressContext& press);
void CueButton(frmPlayer& frm, int Index, const PressContext& press);
void LoopButton(frmPlayer& frm, int Index, const PressContext& press);
// Master volume (93) and the pitch returns (95, 98).
void MasterVolumeButton(frmPlayer& frm);
void PitchReturnButton(frmPlayer& frm, int Index);
// Yes/No box (102-104), Refresh Songs (106), Manage Watch List (107).
void YesNoAnswer(frmPlayer& frm, int Index);
void RefreshSongsEntry(frmPlayer& frm);
void ManageWatchListEntry(frmPlayer& frm);
// Saved playlists (109, 112, 113), Save Playlist As (110, 117, 118), Clear Playlist (114).
void SavedPlaylistsButton(frmPlayer& frm, int Index);
void SaveBoxButton(frmPlayer& frm, int Index);
void ClearPlaylistEntry(frmPlayer& frm);
// Play history (116, 120, 121).
void PlayHistoryButton(frmPlayer& frm, int Index);
// Mixer panel (122-125), Auto-DJ list binding (128).
void MixerButton(frmPlayer& frm, int Index);
void AutoDJListEntry(frmPlayer& frm);
// New Songs review (130-134).
void NewSongsReviewButton(frmPlayer& frm, int Index);
// Track Plays (136), Mix-Up (137).
void TrackPlaysEntry(frmPlayer& frm);
void MixUpEntry(frmPlayer& frm);
// Deck loads (142, 143), list arrows (144, 145), iPod refresh (162).
void DeckLoadButton(frmPlayer& frm, int Index, const PressContext& press);
void ListArrowButton(frmPlayer& frm, int Index);
void IPodRefreshButton(frmPlayer& frm);
// Key locks (150, 152), headphones (153, 154).
void KeyLockButton(frmPlayer& frm, int Index);
void HeadphoneButton(frmPlayer& frm, int Index);
// Event-log close (151), Help (156).
void EventLogCloseButton(frmPlayer& frm);
void HelpButton(frmPlayer& frm);

}  // namespace player::panels
