// The review of expired New Songs (the panel picPLMenu(129) over the New
// Songs page): keep a reviewed song new for another period (its Last Play
// becomes the session day) or remove it from New Songs, the selected one
// or all. Each review row stands for one New Songs row: the first with its
// Filename and Last Play, or else the first with its Filename, so that a
// song listed twice has each of its rows handled once. Nothing is written
// until power-down; other lists keep their colours.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::stats {

// The selected-row actions do nothing without a selected review row.
void RemoveSelectedFromNewSongs(frmPlayer& frm);
void KeepSelectedFromNewSongs(frmPlayer& frm);
void RemoveAllFromNewSongs(frmPlayer& frm);
void KeepAllFromNewSongs(frmPlayer& frm);

// Shows the panel in the New Songs list's place.
void OpenNewSongsReview(frmPlayer& frm);
// Hides the panel and shows the New Songs list again; the review rows stay.
void CloseNewSongsReview(frmPlayer& frm);

}  // namespace player::stats
