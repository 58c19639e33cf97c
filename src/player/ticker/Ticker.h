// The least form of the message ticker until its own issue: a queued
// message is shown at once in the ticker label, plain text, and stays until
// the next one or until the message display is switched off.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::ticker {

// Takes over the frame's message queue for `frm`'s ticker label.
void InstallTicker(frmPlayer& frm);
// Hands the queue back (the window goes).
void RemoveTicker(frmPlayer& frm);

// Ends the ticker's current message and resets the message state.
void TurnOffPlayerMessages(frmPlayer& frm);

// Fills the pool of random help messages; the ticker's issue brings the pool.
void LoadRandomMessageList(frmPlayer& frm);

}  // namespace player::ticker
