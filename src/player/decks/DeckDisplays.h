// What a deck shows of its song: the LED time groups, the progress bar and
// the scrolling title.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::decks {

// The five digits of the LED group that starts at picDigit `first` (0, 6,
// 12, 18; the colon at first + 2 stays) show `seconds` as mm:ss.t. A time
// beyond the two minute digits shows 99:59.9.
void ShowTime(frmPlayer& frm, int first, double seconds);
// The group shows 00:00.0.
void ShowZeroTime(frmPlayer& frm, int first);
// The deck's progress bar (element `index`: 0 deck 1, 1 deck 2) at `value`
// of min..max, and its mirror on the stand-by window.
void DrawSongProgress(frmPlayer& frm, int index, long minimum, long maximum, long value);
// The main window's bar alone.
void DrawMainSongProgress(frmPlayer& frm, int index, long minimum, long maximum, long value);
// The deck's two title boxes carry `caption`, the second one 350 twips
// after the first.
void LayoutTitle(frmPlayer& frm, int deck, const QString& caption);
// The song's title line: title, artist and genre with the separators.
QString TitleLine(const QString& title, const QString& artist, const QString& genre);

}  // namespace player::decks
