// The decks' BPM digits: three before and one after the fixed point.
#pragma once
#include <QString>

namespace player {

class frmPlayer;

// Shows `sNumber` (a BPM in the fixed "." form) rounded to a tenth on deck
// `iPlayer`'s four digits (1 picBPMDigit 0-3, 2 picBPMDigit 4-7; any other
// deck nothing). Values are held to 0.0-999.9; a text that is no number
// fails (error 13) and changes no digit.
void ChangeBMPDigits(frmPlayer& frm, int iPlayer, const QString& sNumber);

}  // namespace player
