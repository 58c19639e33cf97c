// What the tag changes need of the main window: the song lists that show a
// song's tags and the decks' title displays. The main window implements it.
#pragma once
#include <QString>
#include <vector>

namespace controls {
class Label;
class ListView;
class PictureBox;
}  // namespace controls

namespace songs {

class SongLists {
 public:
  virtual ~SongLists() = default;

  // The thirteen lists whose rows follow a tag change, in search order:
  // lvwSearch(0) to (4), lvwFull, lvwMostPlayed, lvwDJPlaylist,
  // lvwAutoDJList, lvwRequests, lvwWatchFLDR, lvwFavSecSongs(0), lvwNewSongs(0).
  virtual std::vector<controls::ListView*> TagUpdateLists() = 0;

  // The paths of the songs on deck 1 and deck 2 (sP1Filename, sP2Filename).
  virtual QString sP1Filename() const = 0;
  virtual QString sP2Filename() const = 0;

  // The two copies of each deck's scrolling title, 0 and 1 deck 1, 2 and 3
  // deck 2, and the box holding each: picP1TitleScroll(0, 1), picP2TitleScroll(2, 3).
  virtual controls::Label& lblPlayerTitle(int index) = 0;
  virtual controls::PictureBox& picTitleScroll(int index) = 0;
};

}  // namespace songs
