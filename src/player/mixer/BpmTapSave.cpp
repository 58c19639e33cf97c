/*
 * A click on a BPM digit saves the deck's BPM, first to the playlist rows and then to the song's
 * INI. Each write runs as its own Trap step.
 */
#include "player/mixer/BpmTapSave.h"

#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/mixer/BpmTap.h"
#include "player/views/RowPropagation.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::mixer {

void picBPMDigit_Click(frmPlayer& frm, int Index) {
  // Indexes outside 0-7 are ignored.
  if (Index < 0 || Index > 7) return;
  // Digits 0-3 belong to deck 1 and 4-7 to deck 2.
  decks::Deck d = decks::DeckOf(frm, Index <= 3 ? 1 : 2);
  const QString song = d.s.sFilename;
  if (d.s.iBPM == 0 || song.isEmpty() || !CanStoreBPM(song)) return;
  if (d.s.sBPMSong != song) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picBPMDigit_Click")};
  QString bpm = BpmText(d.s.iBPM);
  // The playlist rows are updated before the INI is written.
  t.step([&] { views::UpdatePlaylistBPM(frm, song, bpm); });
  t.step([&] { songs::SaveSongInfo(song, QStringLiteral("BPM"), bpm); });
}

void WireBPMDigits(frmPlayer& frm) {
  frm.picBPMDigit.Each([&frm](int index, controls::PictureBox& digit) {
    digit.Click = [&frm, index] { picBPMDigit_Click(frm, index); };
  });
}

}  // namespace player::mixer
