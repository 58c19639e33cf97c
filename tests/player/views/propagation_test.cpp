// One song in many lists: its rows follow a play, a New Songs change and a
// new BPM; and the membership look-ups those use.
#include <functional>

#include "lists/PlaylistRowCells.h"
#include "player/views/Membership.h"
#include "player/views/RowPropagation.h"
#include "player/views/ViewsTest.h"
#include "songs/SongINI.h"

namespace player_test {
namespace {

class PropagationTest : public ViewsTest {
 protected:
  // Every list the propagation walks, and the three it never touches.
  std::vector<controls::ListView*> Walked(bool withNewSongs) {
    std::vector<controls::ListView*> lists;
    for (int i = 0; i <= 4; ++i) lists.push_back(&frm->lvwSearch(i));
    for (auto* l : {&frm->lvwFull(), &frm->lvwMostPlayed(), &frm->lvwDJPlaylist(), &frm->lvwAutoDJList(),
                    &frm->lvwRequests(), &frm->lvwWatchFLDR(), &frm->lvwFavSecSongs(0)})
      lists.push_back(l);
    if (withNewSongs) lists.push_back(&frm->lvwNewSongs(0));
    return lists;
  }
  std::vector<controls::ListView*> Untouched() { return {&frm->lvwIPod(), &frm->lvwNewSongs(1)}; }

  // Two rows of `path` and one other song in every list.
  void Spread(const QString& path) {
    std::vector<controls::ListView*> all = Walked(true);
    for (auto* l : Untouched()) all.push_back(l);
    for (controls::ListView* list : all) {
      list->ListItems.Clear();
      AddSong(*list, path, "OLD", "Old Title", "Old Artist");
      AddSong(*list, "/m/other.mp3", "OTHER", "Other");
      AddSong(*list, path, "OLD", "Old Title", "Old Artist");
      if (list == &frm->lvwMostPlayed()) {
        for (int n : {1, 3}) {
          list->ListItems(n).setSubItems(6, "7");
          list->ListItems(n).setSubItems(7, "1/2/2026");
        }
      }
    }
  }
};

// Present, tagged file: every row of every walked list gets the tag's
// texts and the played colour; the running number, Plays and Last Play
// stay. A missing file only recolours; an untagged one keeps the texts.
TEST_F(PropagationTest, APlayRewritesAndRecoloursEveryRowOfTheSong) {
  struct Case {
    const char* name;
    bool exists, tagged;
    QString title;
  };
  const Case cases[] = {{"present", true, true, "New Title"},
                        {"untagged", true, false, "Old Title"},
                        {"missing", false, false, "Old Title"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString path = TempFolder() + QString("%1.mp3").arg(c.name);
    if (c.exists) path = c.tagged ? Tagged(QString("%1.mp3").arg(c.name), "New Title", "New Artist", "Rock", "VLM:77")
                                  : Song("clicks.mp3", QString("%1.mp3").arg(c.name));
    Spread(path);
    player::views::UpdatePlaylistColors(*frm, path);
    for (controls::ListView* list : Walked(true)) {
      SCOPED_TRACE(list->Name().toStdString() + std::to_string(list->Index()));
      for (int n : {1, 3}) {
        controls::ListItem row = list->ListItems(n);
        EXPECT_EQ(row.Text(), QString::number(n));
        EXPECT_EQ(row.SubItems(2), c.title);
        EXPECT_NE(row.SubItems(2), "");
        EXPECT_NE(row.SubItems(3), "");
        EXPECT_NE(row.SubItems(5), "");
        EXPECT_EQ(row.ForeColor(), lists::kPlayedColor);
        EXPECT_EQ(row.ListSubItems(5).ForeColor(), lists::kPlayedColor);
      }
      EXPECT_EQ(list->ListItems(2).SubItems(2), "Other");
      EXPECT_NE(list->ListItems(2).ForeColor(), lists::kPlayedColor);
    }
    if (c.tagged) {
      EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(1), "0.0") << "no stored BPM";
    }
    EXPECT_EQ(frm->lvwMostPlayed().ListItems(1).SubItems(6), "7");
    EXPECT_EQ(frm->lvwMostPlayed().ListItems(1).SubItems(7), "1/2/2026");
    for (controls::ListView* list : Untouched()) EXPECT_EQ(list->ListItems(1).SubItems(2), "Old Title");
    EXPECT_TRUE(player::views::CheckForSongPlayed(*frm, path));
  }
}

TEST_F(PropagationTest, OnlyMP3AndOggSongsAndOnlyExactPathsArePropagated) {
  const QString wma = Song("tone.wma");
  Spread(wma);
  player::views::UpdatePlaylistColors(*frm, wma);
  EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(2), "Old Title");
  EXPECT_FALSE(player::views::CheckForSongPlayed(*frm, wma));
  const QString song = Tagged("Case.mp3", "Cased");
  Spread(song);
  frm->lvwFull().ListItems(3).setSubItems(6, song.toLower());
  player::views::UpdatePlaylistColors(*frm, song);
  EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(2), "Cased");
  EXPECT_EQ(frm->lvwFull().ListItems(3).SubItems(2), "Old Title") << "letter case counts";
}

// Added to New Songs: green in lists 1 to 12; removed again: red when
// played, else blue in the Watch Folder list, else plain.
TEST_F(PropagationTest, NewSongColoursFollowTheLatestEvent) {
  const QString played = Tagged("played.mp3", "Played"), watched = Tagged("watched.mp3", "Watched"),
                plain = Tagged("plain.mp3", "Plain");
  frm->sSongsPlayedTotal.add(played);
  frm->sWatchFldrTotal.add(watched);
  struct Case {
    QString path;
    long after;
  };
  for (const Case& c : {Case{played, lists::kPlayedColor}, Case{watched, controls::vbBlue}, Case{plain, 0x80000000L}}) {
    Spread(c.path);
    player::views::UpdatePlaylistNewSongAdded(*frm, c.path);
    EXPECT_EQ(frm->lvwFull().ListItems(1).ForeColor(), lists::kNewSongColor);
    EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(1), "0.0");
    EXPECT_EQ(frm->lvwNewSongs(0).ListItems(1).SubItems(2), "Old Title") << "New Songs itself untouched";
    player::views::UpdatePlaylistNewRemoved(*frm, c.path);
    for (controls::ListView* list : Walked(false)) EXPECT_EQ(list->ListItems(3).ForeColor(), c.after);
  }
}

TEST_F(PropagationTest, ANewBPMReachesEveryRowTheStoreAndTheDecks) {
  const QString song = Tagged("bpm.mp3", "Beat", "Maker", {}, "VLM:555");
  songs::CreateSongINIFile(song, "555");
  Spread(song);
  frm->DeckP1.sFilename = song;
  frm->DeckP2.sFilename = song;
  QString bpm = "128";
  player::views::UpdatePlaylistBPM(*frm, song, bpm);
  EXPECT_EQ(bpm, "128.0");
  for (controls::ListView* list : Walked(true)) EXPECT_EQ(list->ListItems(3).SubItems(1), "128.0");
  EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(2), "Old Title") << "only the BPM cell";
  EXPECT_EQ(songs::QuerySongInfo(song, "BPM"), "128.0");
  EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 128.0);
  EXPECT_DOUBLE_EQ(frm->DeckP2.iBPM, 128.0);
  // A stored BPM is left for the caller.
  QString again = "130.5";
  player::views::UpdatePlaylistBPM(*frm, song, again);
  EXPECT_EQ(songs::QuerySongInfo(song, "BPM"), "128.0");
  EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(1), "130.5");
  EXPECT_EQ(player::views::NormaliseBPM("0"), "0.0");
  EXPECT_EQ(player::views::NormaliseBPM(""), "");
}

// A walk lets window events run between its rows, once a screen frame: a
// play counted on the other deck meanwhile walks the lists for its own song
// at once, and the first walk then goes on where it was; every row of both
// songs ends played.
TEST_F(PropagationTest, APlayCountedMidWalkRunsItsOwnWalkAndBothSongsEndPlayed) {
  const QString first = Tagged("first.mp3", "First"), second = Tagged("second.mp3", "Second");
  Spread(first);
  for (controls::ListView* list : Walked(true)) AddSong(*list, second, "OLD", "Old Title", "Old Artist");
  controls::ListView& library = frm->lvwFull();
  auto played = [&](int n) { return library.ListItems(n).ForeColor() == lists::kPlayedColor; };
  QObject receiver;
  bool watching = true, secondRan = false;
  std::function<void()> look = [&] {
    if (!watching) return;
    clock.Advance(0.02);  // a screen frame passes before the walk's next row
    // The first walk has reached the Library's first row of its song, not yet its second.
    if (!secondRan && played(1) && !played(3)) {
      secondRan = true;
      player::views::UpdatePlaylistColors(*frm, second);
    }
    QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
  player::views::UpdatePlaylistColors(*frm, first);
  watching = false;

  EXPECT_TRUE(secondRan);
  for (controls::ListView* list : Walked(true)) {
    SCOPED_TRACE(list->Name().toStdString() + std::to_string(list->Index()));
    for (int n : {1, 3, 4}) EXPECT_EQ(list->ListItems(n).ForeColor(), lists::kPlayedColor) << n;
    EXPECT_EQ(list->ListItems(1).SubItems(2), "First");
    EXPECT_EQ(list->ListItems(4).SubItems(2), "Second");
  }
  EXPECT_TRUE(player::views::CheckForSongPlayed(*frm, first));
  EXPECT_TRUE(player::views::CheckForSongPlayed(*frm, second));
}

// Whole paths: a path is never found inside a longer one, removing one
// path leaves the other, "" is never a member.
TEST_F(PropagationTest, MembershipIsBySetsOfWholePaths) {
  auto& set = frm->sNewSongsTotal;
  set.add("/Music/Song.mp3 (2).mp3");
  EXPECT_FALSE(player::views::CheckIfNewSong(*frm, u"/Music/Song.mp3"));
  set.add("/Music/Song.mp3");
  set.remove("/Music/Song.mp3");
  EXPECT_TRUE(player::views::CheckIfNewSong(*frm, u"/Music/Song.mp3 (2).mp3"));
  EXPECT_TRUE(player::views::CheckIfNewSong(*frm, u"/music/SONG.MP3 (2).MP3")) << "letter case does not count";
  EXPECT_FALSE(player::views::CheckIfNewSong(*frm, u""));
  frm->sSongsPlayedTotal.add("/a.mp3");
  frm->sSongsPlayedTotal.add("/a.mp3");
  frm->sSongsPlayedTotal.remove("/a.mp3");
  EXPECT_FALSE(player::views::CheckForSongPlayed(*frm, u"/a.mp3"));
  frm->sMostPlayedTotal.add("/b.mp3");
  EXPECT_TRUE(player::views::CheckForSongInMostPlayed(*frm, u"/B.mp3"));
  EXPECT_FALSE(player::views::CheckForSongInWatchFldr(*frm, u"/b.mp3"));
  // FindInPlaylist compares exactly.
  controls::ListView& list = frm->lvwDJPlaylist();
  list.ListItems.Clear();
  EXPECT_FALSE(player::views::FindInPlaylist(list, "/Music/Song.mp3"));
  AddSong(list, "/Music/Song.mp3", "1.0", "x");
  EXPECT_TRUE(player::views::FindInPlaylist(list, "/Music/Song.mp3"));
  EXPECT_FALSE(player::views::FindInPlaylist(list, "/music/song.mp3"));
}

}  // namespace
}  // namespace player_test
