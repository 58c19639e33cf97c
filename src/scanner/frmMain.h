// trawlex-svc's one window, never shown: it keeps the player's Watch Folder
// list in step with the song files in the profile's watch folders. It scans
// once at its start and then every 45 seconds while the handshake says
// "RUN", and ends itself on "OFF" or when the player that started it is gone.
#pragma once
#include <QObject>
#include <functional>
#include <vector>

#include "frame/ProgramLock.h"
#include "lists/PlaylistFile.h"
#include "platform/Timer.h"

namespace scanner {

class frmMain : public QObject {
 public:
  frmMain();

  // The start: false when the program is to end at once (no profile named
  // in the global settings, or another scanner serves the profile).
  bool Form_Load();
  // Every 500 ms: ends the program on "OFF" or when the player is gone.
  void TimerCheckQuit_Timer();
  // Every 45 s: a scan on "RUN", the end on "OFF".
  void TimerWatch_Timer();
  // One scan.
  void CheckFolders();

  // Each scan's walk, tag pass and list file (WatchList.cpp).
  void WatchAddDirectory(const QString& sPath);
  void ScanMP3Info();
  // False when the list file could not be written (the old one stays).
  bool SaveRefreshList();

  platform::Timer TimerCheckQuit{this};
  platform::Timer TimerWatch{this};
  // The song list, in walk order; its size is what the next scan compares.
  std::vector<lists::StoredRow> lvwFull;
  bool bBusy = false;
  bool bLimitOn = false;
  int iLimit = 1;  // the song limit less one; 32 bits, so any limit fits
  // The pause after every song the walk adds; benchmarks put a stand-in here.
  std::function<void(int ms)> Pause;

 private:
  // Ends the program when the status reads "OFF" (read with `defaultValue`).
  void EndOnOff(const QString& defaultValue);
  // The song limit of this scan (a limit that is no number throws).
  void ReadLimit();
  // The end of a scan whose songs are to be written: the tags, the list
  // file, then the word `word` makes of the status for the player, in one
  // locked step. The status as read; nothing when the list file could not
  // be written (then nothing is said).
  std::optional<QString> WriteList(const std::function<std::optional<QString>(const QString& status)>& word);

  frame::ProgramLock lock_;
};

}  // namespace scanner
