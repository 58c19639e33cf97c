// The main window's list procedures: loading and saving the list files,
// renumbering, sorting, adding, removing, moving and mixing up rows, the
// saved playlists with their save box, and the one-time conversion of list
// files of the old form. Each works on the window through PlayerLists; the
// operations on the list shown take it from GetVisibleList once, at their
// start. Errors go to the error reporter under the window's name.
#pragma once
#include <QString>

#include "lists/FileBox.h"
#include "lists/PlayerLists.h"
#include "lists/PlaylistFile.h"

namespace lists {

enum class Conversion;

// What a load found.
enum class LoadResult {
  Loaded,   // the file was read whole into the list
  NoFile,   // no such file: the list keeps its rows
  Failed,   // an error stopped the load (it was reported)
};

class Playlists {
 public:
  explicit Playlists(PlayerLists& frm) : frm_(frm) {}

  // --- list files (ListLoad.cpp, ListSave.cpp, ListConversion.cpp) ---
  // Fills `lvwList` from playlists/<sFilename> in the form the list-file
  // version names, numbered from 1 and coloured by the songs' status.
  LoadResult LoadPlaylist(const QString& sFilename, controls::ListView& lvwList);
  // Appends `row` numbered after the list's rows and coloured by the song's
  // status, as a load shows it.
  controls::ListItem AppendListedRow(controls::ListView& lvwList, const StoredRow& row);
  // Writes `lvwList` to playlists/<sFilename> in format 2.0. The old file is
  // replaced only by a complete new one; false when the save failed.
  bool SavePlaylist_v2(const QString& sFilename, controls::ListView& lvwList);
  // Converts playlists/<sFilename> through `lvwList` (ListConversion.h): an
  // old-form file is copied, read in the old form and, when it loaded
  // whole, written back in format 2.0; a file in format 2.0 is left as it
  // is and not read.
  Conversion ConvertListFile(const QString& sFilename, controls::ListView& lvwList);
  // Converts every saved playlist and favorites section once, keeping a
  // copy of the old files in playlists/preconversion/. True when every file
  // converted: only then may the caller store "2.0" as the version.
  bool ConvertPreviousSavedPlaylists();

  // --- row order (ListOrder.cpp, KeyedSort.cpp) ---
  void ReNumberList(controls::ListView& lvwList);
  void SortPlaylist(controls::ListView& lvwList, const controls::ColumnHeader& lvwColumnHeader);
  void SortListBySpecialType(controls::ListView& lvwList, const controls::ColumnHeader& lvwColumnHeader,
                             const QString& sSortType);

  // --- row operations (RemoveItem.cpp, AddToPlaylist.cpp, MoveSong.cpp, MixUp.cpp) ---
  void RemoveItemFromList();
  void AddToPlaylist(controls::ListView* lvwSource, controls::ListView* lvwDest);
  void MoveCurrentSong(bool bUp, bool bExtraFast, int iJumpCount = 0);
  void MixUpCurrentList();

  // --- saved playlists (SavedPlaylists.cpp, NameBox.cpp) ---
  void LoadSavedPlaylists();
  void LoadSelectedSavedPlaylist();
  // Writes the list shown to <sLocation>/<sName>.spl; false when refused or failed.
  bool SaveSpecialPlaylist(const QString& sName, const QString& sLocation);
  void CloseAllMoreMenuSubWindows();
  bool AnyMoreMenuSubWindowOpen();
  void txtMP3Info_Change(int Index);
  void txtMP3Info_GotFocus(int Index);
  void txtMP3Info_LostFocus(int Index);
  void txtMP3Info_KeyDown(int Index, int& KeyCode, int Shift);
  void txtMP3Info_KeyPress(int Index, int& KeyAscii);

  // --- look-ups of the list views ---
  // The song list shown now, or nullptr (the window answers).
  controls::ListView* GetVisibleList() { return frm_.GetVisibleList(); }
  bool CheckIfNewSong(const QString& sFile) const { return frm_.sNewSongsTotal.contains(sFile); }
  bool CheckForSongPlayed(const QString& sFile) const { return frm_.sSongsPlayedTotal.contains(sFile); }

 private:
  PlayerLists& frm_;
  FileBox FileBox_;
};

}  // namespace lists
