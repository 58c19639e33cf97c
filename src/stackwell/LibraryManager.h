// stackwell, the stand-in for the outside library manager: it rebuilds the
// Library from the media folders when the player asks for a refresh, and
// answers through key STATUS of section REFRESH in the profile's
// refresh.ini (see player/library/LibraryRefresh.h for the words).
//
// On "REFRESH" it walks the media folders flagged "Yes", reads every song's
// tags and compares the songs with the Library file. When the Library file
// exists and songs came or went, it first leaves the changes in the
// add-remove list and answers "SELECT"; once the player has applied them
// ("RUN") it writes the whole Library file and answers "DONE!". Otherwise
// it writes the Library file and answers "DONE!" at once. Any failure
// answers "ERROR" and keeps the Library file as it was: an answer always
// comes. Its progress goes to key DISPLAY of section STATUS. It ends on
// "OFF" or when the player is gone.
#pragma once
#include <QObject>
#include <vector>

#include "frame/ProgramLock.h"
#include "lists/PlaylistFile.h"
#include "platform/Timer.h"

namespace stackwell {

class LibraryManager : public QObject {
 public:
  LibraryManager();

  // The start: false when the program is to end at once (no profile named,
  // or another library manager serves it).
  bool Form_Load();
  // Every 500 ms: looks at the status and acts on it.
  void TimerStatus_Timer();

  platform::Timer TimerStatus{this};

 private:
  void Refresh();
  // The media folders' songs with their tags, in walk order.
  std::vector<lists::StoredRow> FindSongs();
  // Writes the Library file and answers "DONE!", over `expected` only.
  void WriteLibrary(const QString& expected);
  // Writes `answer` when the status still reads `expected` (so that an
  // "OFF" written meanwhile stands); ends the program on "OFF". Whether it
  // was written.
  bool Answer(const QString& expected, const QString& answer);
  void ShowProgress(const QString& text, bool now = false);

  frame::ProgramLock lock_;
  // Songs found by a refresh whose add-remove list awaits the player.
  std::vector<lists::StoredRow> pending_;
  bool waitingForPlayer_ = false;
  double lastProgress_ = -1;
};

}  // namespace stackwell
