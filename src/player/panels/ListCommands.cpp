// The More menu's list commands: Clear Playlist (114), the Track Plays
// toggle (136) and Mix-Up (137).
#include "frame/Messages.h"
#include "platform/Events.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/panels/BusyPointer.h"
#include "player/panels/ButtonStates.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/panels/ListRefusal.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

// Clear Playlist empties the shown list unless its control name is in this table. A missing list
// is also refused, without a message, so `shown` is never null past the check.
void ClearPlaylistEntry(frmPlayer& frm) {
  static const RefusedLists refused{
      {"lvwIPod", "Cannot clear 'iPod'..."},         {"lvwSearch", "Cannot clear 'Searches'..."},
      {"lvwNotes", "Cannot clear 'Notes'..."},       {"lvwWatchFLDR", "Cannot clear 'Watch List'..."},
      {"lvwFull", "Cannot clear 'Library'..."},      {"lvwNewSongs", "Cannot clear 'New Songs'..."},
      {"lvwFavSecSongs", "Cannot clear 'Favorites'..."}, {"lvwMostPlayed", "Cannot clear 'Most Played'..."},
  };
  controls::ListView* shown = frm.Playlists().GetVisibleList();
  if (RefuseList(shown, refused)) return;
  frm.CloseAllPLWindows();
  // `busy` is a scoped object that lasts to the end of the function, so it covers both the
  // clearing and the caption update.
  BusyPointer busy;
  shown->ListItems.Clear();
  // The count caption is set straight to zero rather than recounted from the now empty list.
  frm.lblPlaylistInfo()(1).setCaption(QStringLiteral("Count: 0"));
}

// The button's value decides the toggle. kAutoDJIsOn ignores the press. kValueA makes `on` true,
// so Auto-DJ is disallowed and the button shows kValueB. Any other value allows it again and shows
// kValueA.
void TrackPlaysEntry(frmPlayer& frm) {
  const int value = ButtonValue(frm, 136);
  if (value == kAutoDJIsOn) return;
  const bool on = value == kValueA;
  // The More menu closes 0.2 s after this press, not at once.
  ArmCloseTrackPlays(frm);
  modVariables::bAutoDJAllowed = !on;
  ShowButtonValue(frm, 136, on ? kValueB : kValueA);
}

void MixUpEntry(frmPlayer& frm) {
  static const RefusedLists refused{{"lvwNotes", "Cannot Mix-Up 'Notes'..."}};
  if (RefuseList(frm.Playlists().GetVisibleList(), refused)) return;
  frm.CloseAllPLWindows();
  // Pending events run after the pop-ups are closed and before the list is mixed up.
  platform::DoEvents();
  frm.Playlists().MixUpCurrentList();
}

}  // namespace player::panels
