// Carrying a song's new tags into what the player shows of it: the Title,
// Artist and Genre cells of its first row in each song list and the title of
// a deck that holds it. Nothing is written to disk; the lists' owners save
// them as usual.
#pragma once
#include <QString>

namespace songs {

class SongLists;

// Album, comment and year are not shown here. Rows and decks match the path
// exactly, letter case included.
void UpdatePlaylistMP3Info(SongLists& window, const QString& artist, const QString& title, const QString& album,
                           const QString& comment, const QString& year, const QString& genre, const QString& path);

}  // namespace songs
