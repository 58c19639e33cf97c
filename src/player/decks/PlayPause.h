// Each deck's Play button: starts a loaded deck, pauses and resumes it. The
// click is the one way the rest of the player presses Play (hot keys,
// Auto-DJ, brakes, typed commands); the press and release only show the
// button held and free the deck's hot keys.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

// Play pressed on deck 1 / deck 2 (the click of lblPlayer1Play /
// lblPlayer2Play). A stopped deck starts from its cue, its loop start or the
// song's start; a paused one resumes where it stands; a playing one pauses.
// While the headphones follow the deck it is their channel that plays.
void PlayP1(frmPlayer& frm);
void PlayP2(frmPlayer& frm);
void lblPlayerPlay_Click(frmPlayer& frm, int deck);

// The mouse on the button: down shows it pressed; up shows it released and
// frees the deck's hot keys (they may lock again later in the song).
void lblPlayerPlay_MouseDown(frmPlayer& frm, int deck);
void lblPlayerPlay_MouseUp(frmPlayer& frm, int deck);

}  // namespace player::decks
