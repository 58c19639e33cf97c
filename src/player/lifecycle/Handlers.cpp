// The window's controls connected to the procedures that handle them: the
// text boxes txtMP3Info (the save box's name box and the tag editor's
// fields), the shut-down box's focus, and the list scroll bar's track.
#include "player/stats/LogOptionBoxes.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::ConnectHandlers() {
  for (int i = txtMP3Info_.LBound(); i <= txtMP3Info_.UBound(); ++i) {
    if (!txtMP3Info_.Exists(i)) continue;
    controls::TextBox& box = txtMP3Info_(i);
    box.Change = [this, i] { playlists_.txtMP3Info_Change(i); };
    box.GotFocus = [this, i] { playlists_.txtMP3Info_GotFocus(i); };
    box.LostFocus = [this, i] { playlists_.txtMP3Info_LostFocus(i); };
    box.KeyDown = [this, i](int& KeyCode, int& Shift) { playlists_.txtMP3Info_KeyDown(i, KeyCode, Shift); };
    box.KeyPress = [this, i](int& KeyAscii) { playlists_.txtMP3Info_KeyPress(i, KeyAscii); };
  }
  stats::WireLogOptionBoxes(*this);
  chkShutdownPC->GotFocus = [this] { chkShutdownPC_GotFocus(); };
  chkShutdownPC->LostFocus = [this] { chkShutdownPC_LostFocus(); };
  // Only the track scrolls: the frame and the thumb's holder do nothing.
  controls::PictureBox& track = picMainPLScroll(1);
  track.MouseDown = [this](int Button, int, float, float Y) { ScrollOnPlaylist(Button, Y); };
  track.MouseMove = [this](int Button, int, float, float Y) { ScrollOnPlaylist(Button, Y); };
}

}  // namespace player
