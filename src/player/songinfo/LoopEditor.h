// The loop page: opening it for the selected song (its five loops listed,
// the song paused on the headphones at loop 1), the edited loop that
// follows the loop list's selection with its two time displays, and the
// page's commands that need no pre-listen: Remove, the one-second steps and
// the loop strip's seek. Everything here works the headphones only while
// they still hold the page's song.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Fills the page for the song of the selected list row: gives it an ID and
// a per-song INI when it has none, lists its loops with loop 1 edited, and
// opens it on the headphones, paused at that loop. False, with the page as
// it was, for no row, a missing file, a file that is neither MP3 nor Ogg, or
// a song whose ID and INI cannot be made (said so).
bool LoadSongInfoLoop(frmPlayer& frm);
// Makes the loop list's selected loop of the song `sID` the edited loop:
// its bounds, both displays, the headphones paused at its start; taking a
// stop and skip audition end. A row without a loop clears the edited loop.
void LoadSelectedSongInfoLoop(frmPlayer& frm, const QString& sID);
void LoadNoSongInfoLoop(frmPlayer& frm);
// Draws a "mm:ss.t" time into the start or the stop display.
void ChangeSongInfoLoopStartDigits(frmPlayer& frm, const QString& sTime);
void ChangeSongInfoLoopStopDigits(frmPlayer& frm, const QString& sTime);
// The loop strip drawn empty in `colour` (0xBBGGRR).
void DrawEmptyLoopStrip(frmPlayer& frm, long colour);

// The commands in LoopCommands.cpp. Removes loop `iLoopNum` of the song
// `sID` (refused while pre-listening);
// its row then reads "n. NO LOOP" and the headphones wait at 0 ms.
void DeleteSongInfoLoop(frmPlayer& frm, const QString& sID, int iLoopNum);
// The headphones one second back or on, or with skip audition the mark 50 ms.
void SongInfoLoopRewind(frmPlayer& frm);
void SongInfoLoopFastForward(frmPlayer& frm);
// The loop strip's seek to the whole second under X (twips) while the
// pre-listen runs.
void TempSongInfoAdjTime(frmPlayer& frm, float X);

// Whether the headphones still hold the stream the loop page opened: not
// closed since, not replaced by another page's song or a deck's.
bool HeadphonesHoldLoopSong(frmPlayer& frm);

}  // namespace player::songinfo
