/*
 * Fills the tag editor's genre box from songs::GenreNames, adding to whatever it already holds.
 */
#include "player/songs/GenreList.h"

#include "player/window/frmPlayer.h"
#include "songs/Genres.h"

namespace modAutoSizeListView {

void LoadGenreList(player::frmPlayer& frm) {
  frm.cboGenre->addItems(songs::GenreNames());
}

}  // namespace modAutoSizeListView
