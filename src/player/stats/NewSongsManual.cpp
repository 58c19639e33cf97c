/*
 * Adds a tagged song to New Songs by hand: a path already listed only gets today's date and a
 * notice, while a new one is appended with its texts, counted in sNewSongsTotal, passed to the
 * playlist views and coloured if it has played.
 */
#include "player/stats/NewSongsManual.h"

#include "frame/DateForms.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Clock.h"
#include "player/stats/RowTexts.h"
#include "player/stats/StatColumns.h"
#include "player/views/Membership.h"
#include "player/views/RowPropagation.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace player::stats {
using namespace newsongs;

void AddToNewSongsManual(frmPlayer& frm, const QString& sFile) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddToNewSongsManual")};
  if (!songs::IsTaggedSong(sFile)) return;
  controls::ListView& songs = frm.lvwNewSongs(0);
  // Read once, so a renewed row and a new row both carry the same short date.
  const QString today = frame::ShortDate(platform::clock().Now().date());
  for (int r = 1; r <= songs.ListItems.Count(); ++r) {
    controls::ListItem row = songs.ListItems(r);
    // Only the first row with the exact path is renewed.
    if (row.SubItems(kFilename) != sFile) continue;
    frame::AddNewBasicMessage(QStringLiteral("That song is already in 'New Songs'"));
    t.step([&] { row.setSubItems(kLastPlay, today); });
    return;
  }
  SongRowTexts texts;
  // When the texts cannot be read, no row is added.
  if (!t.step([&] { texts = ReadSongRowTexts(sFile); })) return;
  controls::ListItem row = songs.ListItems.Add(QString::number(songs.ListItems.Count() + 1));
  t.step([&] {
    const QString cells[] = {RowBPM(sFile, QStringLiteral("0")), texts.Title, texts.Artist, texts.Time, texts.Genre,
                             today, sFile};
    for (int i = 0; i < kFilename; ++i) row.setSubItems(i + 1, cells[i]);
  });
  frame::AddNewBasicMessage(texts.Title + QStringLiteral("\r\n") + texts.Artist +
                            QStringLiteral("\r\n\r\nAdded to 'New Songs'!"));
  frm.sNewSongsTotal.add(sFile);
  views::UpdatePlaylistNewSongAdded(frm, sFile);
  if (views::CheckForSongPlayed(frm, sFile)) lists::SetRowColor(row, lists::kPlayedColor, kFilename);
}

}  // namespace player::stats
