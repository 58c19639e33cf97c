// What the list procedures need of the main window: its song lists, the
// playlist area's panels and a few procedures of its other parts. The main
// window implements it (the list benchmark gives a stand-in of its own).
// The list procedures themselves are in Playlists.h.
#pragma once
#include <QString>
#include <QStringList>

#include "lists/PathSet.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/listview/ListView.h"

namespace lists {

class PlayerLists {
 public:
  virtual ~PlayerLists() = default;

  // The song lists. Control arrays share their name; `index` picks the
  // member (lvwSearch 0-4, lvwNewSongs 0-1, lvwFavSecSongs 0-1).
  virtual controls::ListView& lvwFull() = 0;
  virtual controls::ListView& lvwDJPlaylist() = 0;
  virtual controls::ListView& lvwAutoDJList() = 0;
  virtual controls::ListView& lvwRequests() = 0;
  virtual controls::ListView& lvwWatchFLDR() = 0;
  virtual controls::ListView& lvwWatchFLDRTemp() = 0;
  virtual controls::ListView& lvwSearch(int index) = 0;
  virtual controls::ListView& lvwIPod() = 0;
  virtual controls::ListView& lvwMostPlayed() = 0;
  virtual controls::ListView& lvwNewSongs(int index) = 0;
  virtual controls::ListView& lvwFavSecSongs(int index) = 0;
  virtual controls::ListView& lvwFavSections() = 0;
  virtual controls::ListView& lvwNotes() = 0;
  virtual controls::ListView& lvwSavedPlaylists() = 0;

  // The playlist area's buttons and panels, its labels (the yes/no prompt
  // is 11-13, the save box's caption 14), the tag editor's and save box's
  // text boxes, the save box's options, the note box and the ticker.
  virtual controls::ControlArray<controls::PictureBox>& picPLMenu() = 0;
  virtual controls::ControlArray<controls::Label>& lblPlaylistInfo() = 0;
  virtual controls::ControlArray<controls::TextBox>& txtMP3Info() = 0;
  virtual controls::ControlArray<controls::CheckBox>& chkLogOptions() = 0;
  virtual controls::CheckBox& chkOverwrite() = 0;
  virtual controls::TextBox& txtNote() = 0;
  virtual controls::PictureBox& picMainMessage() = 0;
  virtual controls::PictureBox& picMessHolder() = 0;

  // Procedures of the window's other parts.
  // Closes every pop-up panel of the playlist area and stops a preview.
  virtual void CloseAllPLWindows() = 0;
  // A song left New Songs: its rows elsewhere lose the new-song look.
  virtual void UpdatePlaylistNewRemoved(const QString& sFile) = 0;
  // Rewrites playlists/favorites/<sSection>.lst from `list`.
  virtual void SaveFavoriteSection_v2(controls::ListView& list, const QString& sSection) = 0;
  // Ends the message the ticker shows.
  virtual void TurnOffPlayerMessages() = 0;
  // The path of the selected song of the list shown, or "".
  virtual QString GetSelectedFilename() = 0;
  // The command dispatcher of the panel buttons (13: the tag editor's Save).
  virtual void picPLMenu_Click(int Index) = 0;
  // The loading window's status line.
  virtual void SetLoadStatus(const QString& text) = 0;
  // The list view shown in the playlist area, or nullptr.
  virtual controls::ListView* GetVisibleList() = 0;
  // The question box's text and look for a question about a song:
  // `sQuestion`, then each of `sSongLines` fitted to one line of the box.
  virtual void SetQuestion(const QString& sQuestion, const QStringList& sSongLines) = 0;

  // The window's state flags.
  bool bStartup = false;      // its load is running
  bool bCommandMode = false;  // the keyboard hook's typed-command mode
  bool bSearching = false;    // a search runs over the lists
  bool bSearchFocus = false;  // a text box has the focus
  // The favourites section whose songs lvwFavSecSongs(0) holds: the one
  // name every change of that list is saved under.
  QString sShownFavSection = QStringLiteral("General");

  // The membership texts: New Songs, the songs counted as played, Most
  // Played and the Watch Folder list.
  PathSet sNewSongsTotal;
  PathSet sSongsPlayedTotal;
  PathSet sMostPlayedTotal;
  PathSet sWatchFldrTotal;
};

}  // namespace lists
