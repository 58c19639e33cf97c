/*
 * Turns a click on a picPLMenu element into its command, and opens, closes and places the menu
 * panels and their connector brackets. picPLMenu_Click records the selected file, and whether the
 * DJ playlist, Auto-DJ list or requests list is showing, in a PressContext. It then logs the Index
 * and hands both to Run, which maps each Index to one command. ToggleFirstLevel and
 * ToggleMoreMenuPanel show one panel at a time with its connector. The Arm functions stamp a time
 * and raise a flag that RunDelayedCloses later turns into a replayed click.
 */
#include "player/panels/Dispatcher.h"

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "player/mixer/FxMixerButtons.h"
#include "player/mixer/PitchButtons.h"
#include "player/mixer/VolumeButton.h"
#include "player/panels/Commands.h"
#include "player/panels/ConnectorRoom.h"
#include "player/panels/MenuButtons.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

// Each handler gets only what it uses: the Index where one handler serves several buttons, and the
// press context where the handler reads it.
void Run(frmPlayer& frm, int Index, const PressContext& press) {
  switch (Index) {
    case 1: return EditMp3Button(frm, press);
    case 2: return SendToButton(frm, press);
    case 4: return SongInfoButton(frm, press);
    case 5: return RemoveButton(frm);
    case 6: return ShutdownButton(frm, press);
    case 7: return StandbyButton(frm);
    case 8: return MoreButton(frm);
    case 9: return ConfigOptionsButton(frm);
    case 12: case 13: return TagEditorButton(frm, Index, press);
    case 16: case 17: case 18: case 19: case 20:
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33:
      return SendToCommand(frm, Index, press);
    case 35: case 41: case 42: case 43: case 44: case 45: return SongInfoEntry(frm, Index, press);
    case 48: case 49: case 51: return CommentsButton(frm, Index, press);
    case 53: case 54: case 55: case 56: case 57: case 58: case 60: case 62: case 63: return CueButton(frm, Index, press);
    case 79: case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 89: case 90: case 91:
      return LoopButton(frm, Index, press);
    case 93: return mixer::MasterVolumeButton(frm);
    case 95: case 98: return mixer::PitchReturnButton(frm, Index);
    case 102: case 103: case 104: return YesNoAnswer(frm, Index);
    case 106: return RefreshSongsEntry(frm);
    case 107: return ManageWatchListEntry(frm);
    case 109: case 112: case 113: return SavedPlaylistsButton(frm, Index);
    case 110: case 117: case 118: return SaveBoxButton(frm, Index);
    case 114: return ClearPlaylistEntry(frm);
    case 116: case 120: case 121: return PlayHistoryButton(frm, Index);
    case 122: case 123: case 124: case 125: return mixer::MixerButton(frm, Index);
    case 128: return AutoDJListEntry(frm);
    case 130: case 131: case 132: case 133: case 134: return NewSongsReviewButton(frm, Index);
    case 136: return TrackPlaysEntry(frm);
    case 137: return MixUpEntry(frm);
    case 142: case 143: return DeckLoadButton(frm, Index, press);
    case 144: case 145: return ListArrowButton(frm, Index);
    case 150: case 152: return KeyLockButton(frm, Index);
    case 151: return EventLogCloseButton(frm);
    case 153: case 154: return HeadphoneButton(frm, Index);
    case 156: return HelpButton(frm);
    case 162: return IPodRefreshButton(frm);
    default: return;  // no command: panels, frames, displays, unknown Indexes
  }
}

// Exists is checked first, so an Index with no loaded element is never looked up.
bool Shows(frmPlayer& frm, int Index) { return frm.picPLMenu().Exists(Index) && frm.picPLMenu()(Index).Visible(); }

}  // namespace

void picPLMenu_Click(frmPlayer& frm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPLMenu_Click")};
  PressContext press;
  // The selection is taken before Run, so every command sees the row that was selected at the time
  // of the click.
  t.step([&] { press.SelectedFile = frm.GetSelectedFilename(); });
  t.step([&] {
    press.LeaveList = frm.lvwDJPlaylist().Visible() || frm.lvwAutoDJList().Visible() || frm.lvwRequests().Visible();
  });
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("PL Code:") + QString::number(Index)); });
  t.step([&] { Run(frm, Index, press); });
}

bool ReviewGuard(frmPlayer& frm) { return frm.picPlaylists(9).Visible() && Shows(frm, 129); }

void ToggleFirstLevel(frmPlayer& frm, int panel, int button, double left, double top, double width, double height) {
  controls::PictureBox& menu = frm.picPLMenu()(panel);
  // A second click on the button of an open panel closes it, along with every other playlist
  // window.
  if (menu.Visible()) {
    frm.CloseAllPLWindows();
    return;
  }
  // Closing everything first keeps at most one first-level panel open.
  frm.CloseAllPLWindows();
  controls::PictureBox& connector = frm.picPLMenu()(10);
  menu.Move(left, top, width, height);
  // The connector stays at x 1095 and lines up with the button that opened the panel.
  connector.Move(1095, ButtonTop(frm, button));
  menu.raise();
  connector.raise();
  menu.show();
  connector.show();
}

// Answers true when the call opened the panel and false when it closed it.
bool ToggleMoreMenuPanel(frmPlayer& frm, int panel, double connectorTop) {
  controls::PictureBox& sub = frm.picPLMenu()(panel);
  controls::PictureBox& connector = frm.picPLMenu()(21);
  if (sub.Visible()) {
    sub.hide();
    connector.hide();
    return false;
  }
  // Other More-menu panels close first, so the shared connector picPLMenu(21) serves only this
  // one.
  frm.Playlists().CloseAllMoreMenuSubWindows();
  // Every More-menu panel opens at the same place and size; only the connector's top differs from
  // panel to panel.
  sub.Move(kMorePanelLeft, 85, 7860, 5745);
  connector.Move(4260, connectorTop);
  sub.raise();
  connector.raise();
  sub.show();
  connector.show();
  return true;
}

void picPlaylistTitle_Click(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPlaylistTitle_Click")};
  controls::PictureBox& selector = frm.picPLMenu()(148);
  if (!selector.Visible()) {
    t.step([&] { selector.setWidth(2250); });
    t.step([&] { selector.setHeight(5340); });
    // It follows the face picMain; lying inside it, it takes the face's
    // own coordinates.
    const bool inFace = selector.parentWidget() == frm.picMain;
    // For example, outside picMain with picMain's Top at 300, the selector's top is 300 + 475 =
    // 775; inside picMain it is just 475.
    t.step([&] { selector.setTop((inFace ? 0 : frm.picMain->Top()) + 475); });
    t.step([&] { selector.setLeft((inFace ? 0 : frm.picMain->Left()) + 6525); });
    t.step([&] { selector.raise(); });
    t.step([&] { selector.show(); });
  } else {
    t.step([&] { selector.hide(); });
  }
}

void ArmCloseTrackPlays(frmPlayer& frm) {
  // A monotonic stamp keeps the delay unaffected by changes to the wall clock.
  frm.sngCloseTrackPlays = platform::clock().Monotonic();
  frm.bCloseTrackPlays = true;
}

void ArmCloseSelectPlaylist(frmPlayer& frm) {
  frm.sngCloseSelectPlaylist = platform::clock().Monotonic();
  frm.bCloseSelectPlaylist = true;
}

// Each armed close fires once, on the first call after its delay has passed; a call made earlier
// leaves it armed.
void RunDelayedCloses(frmPlayer& frm) {
  const double now = platform::clock().Monotonic();
  // After more than 0.2 seconds, a replayed click on button 8 runs MoreButton; the flag is cleared
  // first so the close cannot fire twice.
  if (frm.bCloseTrackPlays && now - frm.sngCloseTrackPlays > 0.2) {
    frm.bCloseTrackPlays = false;
    picPLMenu_Click(frm, 8);
  }
  if (frm.bCloseSelectPlaylist && now - frm.sngCloseSelectPlaylist > 0.1) {
    frm.bCloseSelectPlaylist = false;
    // Replaying the title click toggles the playlist selector, which hides it while it is showing.
    picPlaylistTitle_Click(frm);
  }
}

}  // namespace player::panels
