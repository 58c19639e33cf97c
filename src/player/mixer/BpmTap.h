// Tapping a deck's tempo on the keyboard (Ctrl+Num1 deck 1, Ctrl+Num3 deck
// 2). One tap does two things:
//  - the tapped BPM: the time since the previous tap gives one BPM value; a
//    run of taps 0.2 to 1.0 s apart (60 to 300 BPM) is summed, and from the
//    sixth accepted tap on the run's mean shows on the deck's BPM digits and,
//    below 220, becomes the deck's BPM;
//  - the beat lights: the same interval goes into a ring of the last five
//    intervals (shared by both decks), whose mean becomes the deck's beat
//    timer's interval; both beat timers restart together and the tapped
//    deck's light takes the other deck's step.
// Tap times are read from the monotonic clock, so a run never breaks at
// midnight. The procedures report nothing: there is nothing that can fail.
#pragma once
#include <QString>
#include <QtGlobal>

namespace player {
class frmPlayer;
}

namespace modFunctions {
// The current run, shared by both decks. Clock readings in monotonic seconds.
extern double sngThisTap;
extern double sngLastTap;
// Sum of the run's accepted BPM values, each sum taken to a whole number, and
// their count. (64 bits: a sum can never wrap however long the DJ taps.)
extern qint64 lngTapSum;
extern qint32 lngTapCount;
}  // namespace modFunctions

namespace modVariables {
// The last mean a tap stored (one decimal) and the deck (1, 2) it was for.
extern double dblTapBPM;
extern qint16 iTapPlayer;
}  // namespace modVariables

namespace player::mixer {

// One key press of the deck's tap key. A second call at the very same clock
// reading is a tap 0 s after the last one: refused, it draws "0" and starts
// a new run, so the key filter calls it once a press (keys/KeyActions.cpp),
// also when the deck is heard on its own output and on the headphones.
void TapBPMPlayer1(frmPlayer& frm);
void TapBPMPlayer2(frmPlayer& frm);

// The BPM count of one tap on deck 1 or 2: nothing for a deck without a song;
// a tap outside 60-300 BPM draws "0" and starts a new run.
void TapBPM(frmPlayer& frm, int deck);
// From the sixth accepted tap: draws the run's mean on the deck's digits and,
// below 220, takes it as the deck's BPM for the deck's song.
void ShowTappedBPM(frmPlayer& frm, int deck);
// Empties the run's sum and count; the clock readings stay.
void ResetBPMTap();

// A BPM as text in its shortest form with "." as the decimal point, whatever
// the desktop's locale: 128, 127.5 (the value taken to one decimal).
QString BpmText(double bpm);
// Whether a song's path ends in ".mp3" or ".ogg" (any case): only those
// songs have a per-song INI that can hold a BPM.
bool CanStoreBPM(const QString& sFile);

}  // namespace player::mixer
