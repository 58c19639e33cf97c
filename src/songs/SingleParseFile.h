// Refilling one song row's tag cells from the song file itself.
#pragma once

namespace controls {
class ListView;
}

namespace songs {

// Reads the song named by the Filename cell of `row` (counted from 1) of
// `list` and writes its title (the file's name less its extension when the
// tag has none), artist, play time and genre into the row's Title, Artist,
// Time and Genre cells, each found by its column header, so that rows with
// and without a BPM column both get every text in its own column. MP3 and
// Ogg files only: false for any other file, the row unchanged. The time is
// "N/A" for an Ogg file and for an MP3 without a readable frame. Window
// events run once before the file is read; the row is written only when it
// still holds the same song afterwards (false otherwise). Errors go to the
// error reporter, and the answer decides as in every trapped procedure.
bool SingleParseFile(controls::ListView& list, int row);

}  // namespace songs
