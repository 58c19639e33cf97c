#include "player/favorites/AddToFavorites.h"

#include <optional>

#include "frame/TimeFormat.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "player/favorites/Favorites.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace player::favorites {
namespace {

// The song's row as the favourites show it: tags read fresh from an MP3
// or Ogg file (none from any other file), the stored BPM ("0" when it has
// none). An MP3 whose length cannot be read shows no time.
lists::StoredRow FavoriteRow(const QString& path) {
  lists::StoredRow row;
  row.Filename = path;
  const QString kind = path.right(4).toLower();
  if (kind == u".mp3") {
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    const float seconds = mp3.PlayTime();
    row.Title = mp3.Title();
    row.Artist = mp3.Artist();
    row.Time = seconds < 0 ? QString() : frame::SecondsToTime(seconds);
    row.Genre = mp3.Genre();
  } else if (kind == u".ogg") {
    songs::cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    ogg.ReadOGGInfo();
    row.Title = ogg.Title();
    row.Artist = ogg.Artist();
    row.Time = QStringLiteral("N/A");
    row.Genre = ogg.Genre();
  }
  const QString bpm = songs::QuerySongInfo(path, QStringLiteral("BPM"));
  row.BPM = bpm == u"NONE" ? QStringLiteral("0") : bpm;
  return row;
}

}  // namespace

void AddToFavorites(frmPlayer& frm, const QString& sSection, const QString& sFile) {
  // An empty list gives no song; an empty row would only clutter the file.
  if (sFile.isEmpty()) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddToFavorites")};
  lists::StoredRow song;
  if (!t.step([&] { song = FavoriteRow(sFile); })) return;

  if (sSection == frm.sShownFavSection) {
    controls::ListView& shown = frm.lvwFavSecSongs(0);
    if (FavoriteRowOf(shown, sFile) != 0) return;
    std::optional<controls::ListItem> added;
    if (!t.step([&] { added = lists::AppendPlaylistRow(shown, song); })) return;
    t.step([&] { frm.SaveFavoriteSection_v2(shown, sSection); });
    t.step([&] {
      if (!views::CheckForSongPlayed(frm, sFile)) return;
      lists::SetRowColor(*added, lists::kPlayedColor, 5);
      shown.Refresh();
    });
    return;
  }

  controls::ListView& work = frm.lvwFavSecSongs(1);
  // A section whose file could not be read is never written over.
  if (LoadSongsFromFavSection(frm, sSection, work) == lists::LoadResult::Failed) return;
  if (FavoriteRowOf(work, sFile) != 0) return;
  if (!t.step([&] { work.ListItems.Add(1, QStringLiteral("1")).setSubItemTexts(1, lists::ViewOf(song)); })) return;
  t.step([&] { frm.Playlists().ReNumberList(work); });
  t.step([&] { frm.SaveFavoriteSection_v2(work, sSection); });
}

void RemoveFromFavorites(frmPlayer& frm, const QString& sSection, const QString& sFile) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("RemoveFromFavorites")};
  const bool shown = sSection == frm.sShownFavSection;
  controls::ListView& list = frm.lvwFavSecSongs(shown ? 0 : 1);
  if (!shown && LoadSongsFromFavSection(frm, sSection, list) != lists::LoadResult::Loaded) return;
  const int row = FavoriteRowOf(list, sFile);
  if (row == 0) return;
  if (!t.step([&] { list.ListItems.Remove(row); })) return;
  frm.Playlists().ReNumberList(list);
  t.step([&] { frm.SaveFavoriteSection_v2(list, sSection); });
}

}  // namespace player::favorites
