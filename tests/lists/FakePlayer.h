// A stand-in for the main window: real list views with the window's
// columns, real controls for the panels, and a record of the calls into the
// window's other parts. Every list starts hidden; Show() shows one.
#pragma once
#include <QStringList>
#include <QWidget>
#include <array>

#include "lists/PlayerLists.h"

namespace lists {

// Implements PlayerLists with real controls and answers calls into the rest of the window by
// recording them in `calls`.
class FakePlayer final : public PlayerLists {
 public:
  FakePlayer();

  // Hides every song list and shows `list`.
  void Show(controls::ListView& list);

  controls::ListView& lvwFull() override { return full; }
  controls::ListView& lvwDJPlaylist() override { return dj; }
  controls::ListView& lvwAutoDJList() override { return autoDJ; }
  controls::ListView& lvwRequests() override { return requests; }
  controls::ListView& lvwWatchFLDR() override { return watch; }
  controls::ListView& lvwWatchFLDRTemp() override { return watchTemp; }
  // at() throws std::out_of_range for an index outside 0 to 4.
  controls::ListView& lvwSearch(int index) override { return search.at(index); }
  controls::ListView& lvwIPod() override { return iPod; }
  controls::ListView& lvwMostPlayed() override { return mostPlayed; }
  // Only indices 0 and 1 exist.
  controls::ListView& lvwNewSongs(int index) override { return newSongs.at(index); }
  controls::ListView& lvwFavSecSongs(int) override { return favSongs; }
  controls::ListView& lvwFavSections() override { return favSections; }
  controls::ListView& lvwNotes() override { return notes; }
  controls::ListView& lvwSavedPlaylists() override { return saved; }

  controls::ControlArray<controls::PictureBox>& picPLMenu() override { return menu; }
  controls::ControlArray<controls::Label>& lblPlaylistInfo() override { return info; }
  controls::ControlArray<controls::TextBox>& txtMP3Info() override { return boxes; }
  controls::ControlArray<controls::CheckBox>& chkLogOptions() override { return logOptions; }
  controls::CheckBox& chkOverwrite() override { return overwrite; }
  controls::TextBox& txtNote() override { return note; }
  controls::PictureBox& picMainMessage() override { return mainMessage; }
  controls::PictureBox& picMessHolder() override { return messHolder; }

  // Each recording call appends one line, so tests can check the order of the calls as well as
  // which were made.
  void CloseAllPLWindows() override { calls << "CloseAllPLWindows"; }
  void UpdatePlaylistNewRemoved(const QString& sFile) override { calls << "UpdatePlaylistNewRemoved " + sFile; }
  void SaveFavoriteSection_v2(controls::ListView&, const QString& sSection) override {
    calls << "SaveFavoriteSection_v2 " + sSection;
  }
  void TurnOffPlayerMessages() override { calls << "TurnOffPlayerMessages"; }
  // Returns whatever the test stored in selectedFilename, empty until then.
  QString GetSelectedFilename() override { return selectedFilename; }
  void picPLMenu_Click(int Index) override { calls << "picPLMenu_Click " + QString::number(Index); }
  void SetLoadStatus(const QString& text) override { calls << "status " + text; }

  // The control members are built with this as their parent.
  QWidget container;  // parent of the controls; never shown
  controls::ListView full, dj, autoDJ, requests, watch, watchTemp, iPod, mostPlayed, favSongs, favSections, notes,
      saved;
  std::array<controls::ListView, 5> search;
  std::array<controls::ListView, 2> newSongs;
  controls::ControlArray<controls::PictureBox> menu{&container};
  controls::ControlArray<controls::Label> info{&container};
  controls::ControlArray<controls::TextBox> boxes{&container};
  controls::ControlArray<controls::CheckBox> logOptions{&container};
  controls::CheckBox overwrite{&container};
  controls::TextBox note{&container};
  controls::PictureBox mainMessage{&container};
  controls::PictureBox messHolder{&container};

  // One line per call into the window's other parts, in the order made.
  QStringList calls;
  // Set by tests before code that asks the window for its selected file.
  QString selectedFilename;
};

// The Num, BPM, Title, Artist, Time, Genre and Filename columns.
void AddSongColumns(controls::ListView& list);

}  // namespace lists
