// The New Songs list: its expiry at start-up and the review of the expired
// songs, the date a counted play renews, and adding a song by hand.
#include <QLocale>

#include "player/panels/PanelSupport.h"
#include "player/stats/NewSongsDates.h"
#include "player/stats/StatsTest.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

using NewSongsTest = StatsTest;

QStringList NewSongsRow(const QString& name, const QString& lastPlay) {
  return {"0.0", name, "Band " + name, "03:00.0", "Pop", lastPlay, "/m/" + name + ".mp3"};
}

// The age limit in days: N weeks 7 x N, N months 30 x N, counted in
// calendar days up to today; dates in their one fixed form, whatever the
// desktop's language.
TEST_F(NewSongsTest, ExpiryOffersRowsAtTheirAgeLimit) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  clock.SetNow(QDateTime(QDate(2027, 3, 31), QTime(23, 59)));
  player::views::ShowPage(*frm, 9);
  const struct {
    const char* setting;
    const char* lastPlay;
    bool offered;
  } cases[] = {
      {nullptr, "3/1/2027", true},  {nullptr, "3/2/2027", false},     {"2 Weeks", "3/17/2027", true},
      {"2 weeks", "3/17/2027", true}, {"2 Weeks", "3/18/2027", false}, {"3 Months", "12/31/2026", true},
      {"3 Months", "1/1/2027", false}, {"1 Month", "4/5/2027", false},  {"Never", "1/1/2020", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "missing") + " " + c.lastPlay);
    if (c.setting) SetProfile("PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS", c.setting);
    frm->lvwNewSongs(0).ListItems.Clear();
    frm->lvwNewSongs(1).ListItems.Clear();
    frm->picPLMenu()(129).hide();
    AppendRow(frm->lvwNewSongs(0), NewSongsRow("a", c.lastPlay));
    player::stats::UpdateNewSongList(*frm);
    EXPECT_EQ(frm->lvwNewSongs(1).ListItems.Count(), c.offered ? 1 : 0);
    EXPECT_EQ(frm->picPLMenu()(129).Visible(), c.offered);
    EXPECT_EQ(frm->lvwNewSongs(0).Visible(), !c.offered);
  }
  QLocale::setDefault(QLocale::c());

}

// An age setting that reads as no limit is noted in the event log and the
// default month is used: the start is never held up by an error box.
TEST_F(NewSongsTest, AnUnreadableAgeSettingFallsBackToAMonth) {
  clock.SetNow(QDateTime(QDate(2027, 3, 31), QTime(12, 0)));
  player::views::ShowPage(*frm, 9);
  const struct {
    const char* setting;
    const char* lastPlay;  // nullptr: New Songs is empty
    bool offered;
  } cases[] = {
      {"", nullptr, false},          {"", "3/1/2027", true},       {"", "3/2/2027", false},
      {"x", "3/1/2027", true},       {"xx Weeks", "1/1/2020", true}, {"?? Months", "3/2/2027", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.setting + "' " + (c.lastPlay ? c.lastPlay : "empty"));
    SetProfile("PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS", c.setting);
    frm->lvwNewSongs(0).ListItems.Clear();
    frm->picPLMenu()(129).hide();
    if (c.lastPlay) AppendRow(frm->lvwNewSongs(0), NewSongsRow("a", c.lastPlay));
    const qsizetype noted = Events().filter("AUTO-REMOVE-NEW-SONGS").size();
    player::stats::UpdateNewSongList(*frm);
    EXPECT_TRUE(modVariables::sErrorText.isEmpty()) << modVariables::sErrorText.toStdString();
    EXPECT_EQ(frm->lvwNewSongs(1).ListItems.Count(), c.offered ? 1 : 0);
    EXPECT_EQ(frm->picPLMenu()(129).Visible(), c.offered);
    EXPECT_EQ(Events().filter("AUTO-REMOVE-NEW-SONGS").size(), noted + 1);
  }
}

// Remove and Keep New act on the selected review row's New Songs row; the
// all-actions on every reviewed song's row, one New Songs row for each
// review row; Remind Later only closes the panel.
TEST_F(NewSongsTest, TheReviewPanelsButtons) {
  struct Case {
    const char* name;
    std::vector<int> selected;  // review rows clicked (from 1) before each press
    std::vector<int> buttons;
    QStringList lastPlays;      // New Songs' Last Play after, "-" a removed row
    int reviewRowsLeft;
    bool open;
  };
  // New Songs a..e; b, d and the second e are under review (e is listed twice).
  // R recent, O old, K the keep date (the session's day).
  const QString R = "2/20/2026", O = "1/1/2025", K = "12/13/2026", gone = "-";
  const std::vector<Case> cases = {
      {"remove the second", {2}, {130}, {R, O, R, gone, O, O}, 3, true},
      {"keep the first", {1}, {132}, {R, K, R, O, O, O}, 3, true},
      {"no selection", {0}, {130}, {R, O, R, O, O, O}, 4, true},
      {"keep all", {0}, {133}, {R, K, R, K, K, K}, 0, false},
      {"remove all", {0}, {131}, {R, gone, R, gone, gone, gone}, 0, false},
      {"remind later", {0}, {134}, {R, O, R, O, O, O}, 4, false},
      {"down to the last one", {1, 1, 1, 1}, {130, 132, 130, 132}, {R, gone, R, K, K, gone}, 0, false},
  };
  SetProfile("PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS", "1 Month");
  player::views::ShowPage(*frm, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controls::ListView& songs = frm->lvwNewSongs(0);
    controls::ListView& review = frm->lvwNewSongs(1);
    songs.ListItems.Clear();
    for (const QStringList& row : {NewSongsRow("a", R), NewSongsRow("b", O), NewSongsRow("c", R), NewSongsRow("d", O),
                                   NewSongsRow("e", O), NewSongsRow("e", O)})
      AppendRow(songs, row);
    clock.SetNow(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    player::stats::UpdateNewSongList(*frm);
    ASSERT_EQ(review.ListItems.Count(), 4);
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      review.setSelectedItem(c.selected[i] ? std::optional(review.ListItems(c.selected[i])) : std::nullopt);
      ClickButton(*frm, c.buttons[i]);
    }
    QStringList lastPlays;
    int kept = 0;
    for (const char* name : {"a", "b", "c", "d", "e", "e"}) {
      const int from = kept;
      for (int r = 1; r <= songs.ListItems.Count(); ++r) {
        if (songs.ListItems(r).SubItems(2) != name || r <= from) continue;
        kept = r;
        break;
      }
      lastPlays << (kept == from ? QStringLiteral("-") : songs.ListItems(kept).SubItems(6));
    }
    EXPECT_EQ(lastPlays, c.lastPlays);
    for (int r = 1; r <= songs.ListItems.Count(); ++r) EXPECT_EQ(songs.ListItems(r).Text(), QString::number(r));
    ASSERT_EQ(review.ListItems.Count(), c.reviewRowsLeft);
    for (int r = 1; r <= review.ListItems.Count(); ++r) EXPECT_EQ(review.ListItems(r).Text(), QString::number(r));
    EXPECT_EQ(frm->picPLMenu()(129).Visible(), c.open);
    EXPECT_EQ(songs.Visible(), !c.open);
  }
  EXPECT_TRUE(modVariables::sErrorText.isEmpty()) << modVariables::sErrorText.toStdString();
}

// A New Songs list longer than a 16-bit counter reaches: the expiry walk
// and the review's look-up both reach its last row.
TEST_F(NewSongsTest, TheWalksReachPastAShortCounter) {
  SetProfile("PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS", "1 Month");
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
  player::views::ShowPage(*frm, 9);
  controls::ListView& songs = frm->lvwNewSongs(0);
  const int rows = 33000;
  for (int i = 1; i <= rows; ++i) AppendRow(songs, NewSongsRow(QString::number(i), i == rows ? "1/1/2025" : "12/1/2026"));
  player::stats::UpdateNewSongList(*frm);
  controls::ListView& review = frm->lvwNewSongs(1);
  ASSERT_EQ(review.ListItems.Count(), 1);
  EXPECT_EQ(review.ListItems(1).SubItems(4), "/m/33000.mp3");
  review.setSelectedItem(review.ListItems(1));
  ClickButton(*frm, 132);
  EXPECT_EQ(songs.ListItems(rows).SubItems(6), "12/13/2026");
  EXPECT_FALSE(frm->picPLMenu()(129).Visible());
}

// A counted play renews its song's first New Songs row; another letter case
// is another song.
TEST_F(NewSongsTest, ACountedPlayRenewsItsSongsDate) {
  const QString song = Song("deck.mp3");
  for (const QString& path : {song.toUpper(), song, song})
    AppendRow(frm->lvwNewSongs(0), {"0.0", "T", "A", "01:00.0", "G", "1/1/2026", path});
  Count(1, song);
  QStringList dates;
  for (int r = 1; r <= 3; ++r) dates << frm->lvwNewSongs(0).ListItems(r).SubItems(6);
  EXPECT_EQ(dates, (QStringList{"1/1/2026", "12/13/2026", "1/1/2026"}));
}

// Send To's New Songs entry on the selected song of the list shown.
TEST_F(NewSongsTest, AddingASongByHand) {
  clock.SetNow(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
  const QString mp3 = Song("deck.mp3"), ogg = Song("sine440-48k.ogg"), wma = Song("tone.wma");
  controls::ListView& library = frm->lvwFull();
  for (const QString& path : {mp3, mp3.toUpper(), ogg, wma}) AppendRow(library, {"", "T", "A", "", "", path});
  player::views::ShowPage(*frm, 1);
  const auto sendToNewSongs = [&](int row) {
    Select(library, row);
    messages.clear();
    ClickButton(*frm, 20);
  };
  controls::ListView& songs = frm->lvwNewSongs(0);

  sendToNewSongs(1);
  ASSERT_EQ(songs.ListItems.Count(), 1);
  EXPECT_EQ(Cells(songs, 1, 7), (QStringList{"1", "0", "Night Drive", "Velmora Test", "00:03.1", "House", "1/2/2027", mp3}));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Night Drive\r\nVelmora Test\r\n\r\nAdded to 'New Songs'!"});
  EXPECT_TRUE(frm->sNewSongsTotal.contains(mp3));
  EXPECT_EQ(library.ListItems(1).ForeColor(), controls::vbGreen);

  clock.SetNow(QDateTime(QDate(2027, 1, 5), QTime(9, 0)));
  songs.ListItems(1).setSubItems(3, "Kept");
  sendToNewSongs(1);
  ASSERT_EQ(songs.ListItems.Count(), 1);
  EXPECT_EQ(Cells(songs, 1, 7), (QStringList{"1", "0", "Night Drive", "Kept", "00:03.1", "House", "1/5/2027", mp3}));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"That song is already in 'New Songs'"});

  // Another letter case is another song: a second row (here for a song
  // played in this run: red).
  frm->sSongsPlayedTotal.add(mp3.toUpper());
  sendToNewSongs(2);
  ASSERT_EQ(songs.ListItems.Count(), 2);
  EXPECT_EQ(songs.ListItems(2).SubItems(7), mp3.toUpper());
  EXPECT_EQ(songs.ListItems(2).ListSubItems(7).ForeColor(), controls::vbRed);

  sendToNewSongs(3);
  ASSERT_EQ(songs.ListItems.Count(), 3);
  EXPECT_EQ(songs.ListItems(3).SubItems(4), "N/A");
  sendToNewSongs(4);
  EXPECT_EQ(songs.ListItems.Count(), 3);
  EXPECT_TRUE(MessageTexts().empty());
}

// At start-up: the rows read from the file, the expired ones offered in the
// review panel in their place, in New Songs order.
class NewSongsLoadTest : public PlayerTest {};

TEST_F(NewSongsLoadTest, TheLoadOffersTheExpiredRows) {
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(20, 0)));
  QByteArray file;
  for (int i = 1; i <= 10; ++i) {
    const QByteArray day = i % 4 == 2 ? "10/1/2026" : "12/1/2026";
    file += "1" + QByteArray::number(i) + "0.0\tSong " + QByteArray::number(i) + "\tBand\t03:00.0\tPop\t" + day +
            "\t/m/" + QByteArray::number(i) + ".mp3\r\n";
  }
  WriteFile(Profile("playlists/newsongs.vlm"), file);
  player::frmPlayer& frm = Load();
  controls::ListView& review = frm.lvwNewSongs(1);
  ASSERT_EQ(review.ListItems.Count(), 3);
  const char* offered[] = {"2", "6", "10"};
  for (int r = 1; r <= 3; ++r) {
    const QString n = offered[r - 1];
    EXPECT_EQ((QStringList{review.ListItems(r).Text(), review.ListItems(r).SubItems(1), review.ListItems(r).SubItems(2),
                           review.ListItems(r).SubItems(3), review.ListItems(r).SubItems(4)}),
              (QStringList{QString::number(r), "Song " + n, "Band", "10/1/2026", "/m/" + n + ".mp3"}));
  }
  EXPECT_EQ(frm.lvwNewSongs(0).ListItems.Count(), 10);
  EXPECT_TRUE(frm.picPLMenu()(129).Visible());
  EXPECT_FALSE(frm.lvwNewSongs(0).Visible());
  EXPECT_TRUE(Events().contains("Asking about removal on new songs"));
  EXPECT_TRUE(frm.sNewSongsTotal.contains(u"/m/10.mp3"));
}

}  // namespace
}  // namespace player_test
