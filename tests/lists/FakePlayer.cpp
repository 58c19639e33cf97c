/*
 * Builds the test player window. Each list view gets the name the real window uses, plus an index
 * for arrayed lists; song lists get the shared seven columns and the others their own sets. The
 * control arrays are loaded with the indices the panels address, and the DJ playlist is left as
 * the shown list. Show() hides the lists it knows before showing one.
 */
#include "FakePlayer.h"

namespace lists {
namespace {

void Columns(controls::ListView& list, std::initializer_list<const char*> headers) {
  for (const char* header : headers)
    list.ColumnHeaders.Add(QString::fromLatin1(header), QLatin1String(header) == "Filename" ? 0 : 1000);
}

void Name(controls::ListView& list, const char* name, int index = -1) {
  list.setName(QString::fromLatin1(name));
  // An index of -1 marks a list that is not part of an array.
  list.setIndex(index);
}

}  // namespace

void AddSongColumns(controls::ListView& list) {
  Columns(list, {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Filename"});
}

FakePlayer::FakePlayer() {
  Name(full, "lvwFull");
  Name(dj, "lvwDJPlaylist");
  Name(autoDJ, "lvwAutoDJList");
  Name(requests, "lvwRequests");
  Name(watch, "lvwWatchFLDR");
  Name(watchTemp, "lvwWatchFLDRTemp");
  Name(iPod, "lvwIPod");
  Name(mostPlayed, "lvwMostPlayed");
  // Index 0 is set here, while lvwFavSecSongs ignores its argument, so one list answers every
  // index.
  Name(favSongs, "lvwFavSecSongs", 0);
  Name(favSections, "lvwFavSections");
  Name(notes, "lvwNotes");
  Name(saved, "lvwSavedPlaylists");
  for (int i = 0; i < 5; ++i) Name(search[i], "lvwSearch", i);
  for (int i = 0; i < 2; ++i) Name(newSongs[i], "lvwNewSongs", i);

  for (controls::ListView* list : {&full, &dj, &autoDJ, &requests, &watch, &iPod, &favSongs}) AddSongColumns(*list);
  for (controls::ListView& list : search) AddSongColumns(list);
  // These lists have their own columns rather than the seven song columns.
  Columns(watchTemp, {"Num", "Title", "Artist", "Time", "Genre", "Filename"});
  Columns(mostPlayed, {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Plays", "Last Play", "Filename"});
  Columns(newSongs[0], {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Last Play", "Filename"});
  Columns(newSongs[1], {"Num", "Title", "Artist", "Last Play", "Filename"});
  Columns(favSections, {"Num", "Section"});
  Columns(notes, {"Num", "Note", "ActualNote"});
  Columns(saved, {"Num", "Name"});

  // Only these indices exist afterwards, so panels using another index find no control.
  for (int index : {21, 101, 102, 103, 104, 111, 115, 117, 118, 119}) menu.Load(index);
  for (int index = 11; index <= 14; ++index) info.Load(index);
  for (int index = 0; index <= 7; ++index) boxes.Load(index);
  for (int index : {3, 4}) logOptions.Load(index);
  messHolder.Move(0, 0, 6000, 900);
  note.hide();
  // Called last, so construction ends with only the DJ playlist visible among the lists Show()
  // manages.
  Show(dj);
}

void FakePlayer::Show(controls::ListView& shown) {
  for (controls::ListView* list : {&full, &dj, &autoDJ, &requests, &watch, &iPod, &mostPlayed, &favSongs, &notes})
    list->setVisible(false);
  for (controls::ListView& list : search) list.setVisible(false);
  // favSections and saved are not among the lists Show() changes.
  for (controls::ListView& list : newSongs) list.setVisible(false);
  watchTemp.setVisible(false);
  shown.setVisible(true);
}

}  // namespace lists
