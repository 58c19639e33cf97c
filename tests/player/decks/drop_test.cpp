// Song rows dropped on the decks: every source list, every drop target,
// the load button pressed for a moment, and drags the decks refuse.
#include <QMimeData>
#include <QUrl>

#include "player/decks/DeckTest.h"
#include "player/mixer/PlayerControls.h"

namespace player_test {
namespace {

using DropTest = DeckTest;

// `loads` says whether the dropped row's song ends up on the deck, and `leaves` whether that row
// is taken out of its list.
struct Source {
  const char* name;
  int page;
  std::function<controls::ListView&(player::frmPlayer&)> list;
  bool loads;
  bool leaves;  // the row leaves its list
};

// Each source list gets three rows with the middle one selected, is dropped on each deck, and is
// checked for the deck's filename, its row count and the event log. The iPod list's drop is taken
// and logged, but it loads nothing.
TEST_F(DropTest, EverySourceListLoadsItsSelectedRowAndOnlyThreeGiveItUp) {
  using F = player::frmPlayer;
  const Source sources[] = {
      {"Library", kLibrary, [](F& f) -> controls::ListView& { return f.lvwFull(); }, true, false},
      {"Most Played", kMostPlayed, [](F& f) -> controls::ListView& { return f.lvwMostPlayed(); }, true, false},
      {"DJ Playlist", kDJPlaylist, [](F& f) -> controls::ListView& { return f.lvwDJPlaylist(); }, true, true},
      {"Auto-DJ list", kAutoDJ, [](F& f) -> controls::ListView& { return f.lvwAutoDJList(); }, true, true},
      {"Watch Folder", kWatch, [](F& f) -> controls::ListView& { return f.lvwWatchFLDR(); }, true, false},
      {"Requests", kRequests, [](F& f) -> controls::ListView& { return f.lvwRequests(); }, true, true},
      {"Search", kSearch, [](F& f) -> controls::ListView& { return f.lvwSearch(0); }, true, false},
      {"favourites section", kFavorites, [](F& f) -> controls::ListView& { return f.lvwFavSecSongs(0); }, true, false},
      {"New Songs", kNewSongs, [](F& f) -> controls::ListView& { return f.lvwNewSongs(0); }, true, false},
      {"iPod", kIPod, [](F& f) -> controls::ListView& { return f.lvwIPod(); }, false, false},
  };
  for (int deck : {1, 2}) {
    for (const Source& s : sources) {
      SCOPED_TRACE(std::string(s.name) + " onto deck " + std::to_string(deck));
      player::decks::UnloadPlayer(*frm, deck);
      player::views::ShowPage(*frm, s.page);
      controls::ListView& list = s.list(*frm);
      list.ListItems.Clear();
      // Both outer rows share the clicks.mp3 path. The selected song is named by page and deck
      // (page 2 onto deck 1 gives "2-1.mp3"), so the filename check can only match this case's own
      // load.
      const QString other = Song("clicks.mp3");
      const QString song = Song("deck.mp3", QString("%1-%2.mp3").arg(s.page).arg(deck));
      AddRow(list, other);
      Select(list, AddRow(list, song));
      AddRow(list, other);
      // The event count before the drop, so each drop must add exactly one "Player Dropped",
      // including the iPod drop that loads nothing.
      const int events = int(Events().count(QStringLiteral("Player Dropped")));

      // Drop targets are a label of each deck's Stop group.
      ASSERT_TRUE(Drop(list, deck == 1 ? frm->lblPlayer1Stop(3) : frm->lblPlayer2Stop(7)));

      EXPECT_EQ(Events().count(QStringLiteral("Player Dropped")), events + 1);
      EXPECT_EQ(player::decks::DeckOf(*frm, deck).s.sFilename, s.loads ? song : QString());
      EXPECT_EQ(list.ListItems.Count(), s.leaves ? 2 : 3);
      if (s.leaves) {
        // With the middle row gone, row 2 is the row that came after it.
        EXPECT_EQ(list.ListItems(2).SubItems(list.ColumnHeaders.Count() - 1), other);
      }
      // Every drop, including one that loads nothing, shows the deck's load button pressed: 115
      // for 142 and 117 for 143.
      EXPECT_EQ(ButtonPicture(deck == 1 ? 142 : 143), deck == 1 ? 115 : 117);
      // Moving the clock 0.3 s and ticking lets the button rest before the next case, since 0.3 s
      // is past the 0.2 s a press lasts.
      clock.Advance(0.3);
      frm->TimerSpectrum.Tick();
    }
  }
}

// Only search list 2 is shown, so a drag that starts from list 0 loads the row selected in list 2;
// picBPM(1) belongs to deck 2.
TEST_F(DropTest, SearchDropReadsTheSearchListShown) {
  player::views::ShowPage(*frm, kSearch);
  for (int i = 0; i <= 4; ++i) frm->lvwSearch(i).setVisible(i == 2);
  Select(frm->lvwSearch(0), AddRow(frm->lvwSearch(0), Song("clicks.mp3")));
  const QString shown = Song("deck.mp3");
  Select(frm->lvwSearch(2), AddRow(frm->lvwSearch(2), shown));
  ASSERT_TRUE(Drop(frm->lvwSearch(0), frm->picBPM(1)));
  EXPECT_EQ(frm->DeckP2.sFilename, shown);
}

// Each widget of a deck takes the drop and loads only that deck. Label1(5) is deck 1's BPM point,
// and picDigit 11 and 12 sit on either side of the decks' border.
TEST_F(DropTest, EveryDropTargetLoadsItsOwnDeck) {
  struct Target {
    const char* name;
    QWidget* widget;
    int deck;
  };
  player::frmPlayer& f = *frm;
  const Target targets[] = {
      {"lblPlayer1Info 11", &f.lblPlayer1Info(11), 1}, {"lblPlayer1Play 14", &f.lblPlayer1Play(14), 1},
      {"lblPlayer1Stop 0", &f.lblPlayer1Stop(0), 1},   {"lblPlayer2Info 0", &f.lblPlayer2Info(0), 2},
      {"lblPlayer2Play 13", &f.lblPlayer2Play(13), 2}, {"lblPlayer2Stop 10", &f.lblPlayer2Stop(10), 2},
      {"picJog 0", &f.picJog(0), 1},                   {"picJog 1", &f.picJog(1), 2},
      {"picPlayerStatus 1", &f.picPlayerStatus(1), 2}, {"picPlayerTimes 0", &f.picPlayerTimes(0), 1},
      {"picSongProg 1", &f.picSongProg(1), 2},         {"picSongProgress 0", &f.picSongProgress(0), 1},
      {"picBPM 0", &f.picBPM(0), 1},                   {"Label2 1", &f.Label2(1), 2},
      {"picBPMDigit 3", &f.picBPMDigit(3), 1},         {"picBPMDigit 4", &f.picBPMDigit(4), 2},
      {"picDigit 3", &f.picDigit(3), 1},               {"picDigit 11", &f.picDigit(11), 1},
      {"picDigit 12", &f.picDigit(12), 2},             {"lblPlayerTitle 1", &f.lblPlayerTitle(1), 1},
      {"lblPlayerTitle 2", &f.lblPlayerTitle(2), 2},   {"lblTimerTitles 1", &f.lblTimerTitles(1), 1},
      {"lblTimerTitles 3", &f.lblTimerTitles(3), 2},   {"Label1 0", &f.Label1(0), 1},
      {"Label1 3", &f.Label1(3), 2},                   {"Label1 5, deck 1's BPM point", &f.Label1(5), 1},
      {"Label1 6", &f.Label1(6), 2},                   {"load button 142", &f.picPLMenu()(142), 1},
      {"load button 143", &f.picPLMenu()(143), 2},
  };
  player::views::ShowPage(*frm, kLibrary);
  const QString song = Song("deck.mp3");
  Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    // Both decks are emptied so that the checks can tell which one the drop loaded.
    player::decks::UnloadPlayer(*frm, 1);
    player::decks::UnloadPlayer(*frm, 2);
    ASSERT_TRUE(Drop(frm->lvwFull(), *t.widget));
    EXPECT_EQ(frm->DeckP1.sFilename, t.deck == 1 ? song : QString());
    EXPECT_EQ(frm->DeckP2.sFilename, t.deck == 2 ? song : QString());
  }
}

TEST_F(DropTest, LoadButtonRestsAgainAfterAFifthOfASecondAndAReplacedPressRestsAtOnce) {
  player::views::ShowPage(*frm, kLibrary);
  Select(frm->lvwFull(), AddRow(frm->lvwFull(), Song("deck.mp3")));
  // Across midnight on the wall clock: intervals run on the monotonic one.
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 950)));
  ASSERT_TRUE(Drop(frm->lvwFull(), frm->lblPlayerTitle(0)));
  EXPECT_EQ(ButtonPicture(142), 115);
  clock.Advance(0.1);
  frm->TimerSpectrum.Tick();
  EXPECT_EQ(ButtonPicture(142), 115);

  // A drop onto deck 2 within the 0.2 s: button 142 rests at once.
  ASSERT_TRUE(Drop(frm->lvwFull(), frm->lblPlayerTitle(3)));
  // The drop on deck 2 rests button 142 at once (114) and presses 143 (117).
  EXPECT_EQ(ButtonPicture(142), 114);
  EXPECT_EQ(ButtonPicture(143), 117);
  clock.Advance(0.15);
  frm->TimerSpectrum.Tick();
  // At 0.15 s after its own press, 143 is still down; at 0.25 s it rests (116), and no drop is
  // left pending.
  EXPECT_EQ(ButtonPicture(143), 117);
  clock.Advance(0.1);
  frm->TimerSpectrum.Tick();
  EXPECT_EQ(ButtonPicture(143), 116);
  EXPECT_FALSE(modVariables::bDropPending);
}

TEST_F(DropTest, DragsFromOutsideAndDropsOnOtherButtonsAreRefused) {
  player::views::ShowPage(*frm, kLibrary);
  const QString song = Song("deck.mp3");
  Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
  const int events = int(Events().count(QStringLiteral("Player Dropped")));

  // A file dragged in from another program: its path is never loaded.
  QMimeData outside;
  outside.setUrls({QUrl::fromLocalFile(song)});
  outside.setText(song);
  // A file from outside carries URLs and text but no list-view payload, so the jog refuses it.
  EXPECT_FALSE(controls::SimulateDrop(&frm->picJog(0), outside, QPoint(2, 2)));
  // Panel buttons other than the two load buttons take no drops.
  EXPECT_FALSE(Drop(frm->lvwFull(), frm->picPLMenu()(144)));
  EXPECT_EQ(Events().count(QStringLiteral("Player Dropped")), events);
  EXPECT_EQ(frm->DeckP1.sFilename, "");

  // A drag of a control that is no list view: logged, nothing pressed or loaded.
  controls::DragSource jog;
  jog.Control = &frm->picJog(1);
  controls::DragPayload notAList(jog);
  // A payload from a control that is not a list view is still taken and logged as a drop, but deck
  // 1 stays empty and button 142 stays at rest (114).
  EXPECT_TRUE(controls::SimulateDrop(&frm->picJog(0), notAList, QPoint(2, 2)));
  EXPECT_EQ(Events().count(QStringLiteral("Player Dropped")), events + 1);
  EXPECT_EQ(ButtonPicture(142), 114);
  EXPECT_EQ(frm->DeckP1.sFilename, "");
}

// Both decks' controls are switched off first. A drop on jog 1 switches only deck 2's controls
// back on and opens its channel; a drop on load button 142 then does the same for deck 1.
TEST_F(DropTest, DropOnAJogOrLoadButtonSwitchesThatDeckControlsBackOn) {
  player::views::ShowPage(*frm, kLibrary);
  Select(frm->lvwFull(), AddRow(frm->lvwFull(), Song("deck.mp3")));
  player::mixer::TurnOffPlayer1Controls(*frm);
  player::mixer::TurnOffPlayer2Controls(*frm);
  ASSERT_TRUE(Drop(frm->lvwFull(), frm->picJog(1)));
  EXPECT_FALSE(frm->DeckP2.bControlsOff);
  EXPECT_TRUE(frm->DeckP1.bControlsOff);
  EXPECT_NE(modVariables::lngP2Channel, 0);
  ASSERT_TRUE(Drop(frm->lvwFull(), frm->picPLMenu()(142)));
  EXPECT_FALSE(frm->DeckP1.bControlsOff);
  EXPECT_NE(modVariables::lngP1Channel, 0);
}

}  // namespace
}  // namespace player_test
