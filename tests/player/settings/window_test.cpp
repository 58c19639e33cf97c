// The settings window's frame: its categories and pages, its lists, and how
// it closes.
#include <QCloseEvent>

#include "player/settings/ConfigSupport.h"
#include "player/window/Knobs.h"

namespace player_test {
namespace {

using WindowTest = ConfigTest;

TEST_F(WindowTest, ItOpensOnPlayerControlsWithNoCategoryChosen) {
  WithConfig([&](frmConfig& cfg) {
    EXPECT_EQ(cfg.windowTitle(), "Configuration Options");
    EXPECT_TRUE(cfg.isModal());
    // Page 0 is shown even though ListIndex is -1, so no category reads as chosen.
    EXPECT_EQ(ShownPages(cfg), QList<int>{0});
    EXPECT_EQ(cfg.lstCategories.ListIndex(), -1);
    EXPECT_EQ(cfg.focusWidget(), &cfg.lstCategories);
    QStringList categories;
    for (int i = 0; i < cfg.lstCategories.ListCount(); ++i) categories << cfg.lstCategories.List(i);
    EXPECT_EQ(categories, (QStringList{"Player Controls", "Songs Settings", "Playlists", "Media Paths", "Watch Folder", "Start Up"}));
  });
}

TEST_F(WindowTest, EachCategoryShowsItsOwnPageByMouseAndByKeys) {
  WithConfig([&](frmConfig& cfg) {
    // Page numbers are not consecutive, so each caption maps to its own index. The captions are
    // clicked out of list order, so each one must bring its own page rather than simply the next
    // page.
    const std::pair<const char*, int> pages[] = {{"Watch Folder", 14}, {"Songs Settings", 6}, {"Playlists", 8},
                                                 {"Media Paths", 13},  {"Start Up", 18},      {"Player Controls", 0}};
    for (const auto& [caption, page] : pages) {
      ClickCategory(cfg, caption);
      EXPECT_EQ(ShownPages(cfg), QList<int>{page}) << caption;
    }
    // Down from "Player Controls" goes to "Songs Settings", and so on.
    const int keyed[] = {6, 8, 13};
    // The loop above ended on Player Controls, so three Down presses walk to Songs Settings,
    // Playlists and Media Paths.
    for (int page : keyed) {
      QTest::keyClick(&cfg.lstCategories, Qt::Key_Down);
      EXPECT_EQ(ShownPages(cfg), QList<int>{page});
    }
  });
}

TEST_F(WindowTest, TheListsHoldTheirItemsOnceWithNothingChosenBeforeTheLoad) {
  // No stored value matches: the lists stay as the item fill left them.
  SetProfile("PLAYER OPTIONS", "LOCK PLAYERS", "x");
  SetProfile("PLAYER OPTIONS", "UNLOCK PLAYERS", "x");
  SetProfile("PLAYER OPTIONS", "RANDOM HELP", "x");
  SetProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV", "x");
  SetProfile("PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS", "x");
  auto items = [](controls::ComboBox& list) {
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i) all << list.List(i);
    return all;
  };
  // Opening twice shows that filling the lists on the second opening does not add the items again.
  for (int opening = 1; opening <= 2; ++opening) {
    WithConfig([&](frmConfig& cfg) {
      EXPECT_EQ(cfg.lstCategories.ListCount(), 6);
      EXPECT_EQ(items(*cfg.cboPlayerLock), (QStringList{"Never", "20 Seconds", "30 Seconds", "40 Seconds", "50 Seconds"}));
      EXPECT_EQ(items(*cfg.cboPlayerUnlock),
                (QStringList{"Never", "70% Complete", "80% Complete", "90% Complete", "95% Complete"}));
      EXPECT_EQ(items(*cfg.cboRandomHelp), (QStringList{"Yes", "No"}));
      EXPECT_EQ(items(*cfg.cboAutoToGeneral), (QStringList{"Never", "10 Plays", "20 Plays", "30 Plays", "40 Plays", "50 Plays",
                                                           "60 Plays", "70 Plays", "80 Plays", "90 Plays", "100 Plays"}));
      EXPECT_EQ(items(*cfg.cboAutoNewRemove),
                (QStringList{"Never", "1 Week", "2 Weeks", "3 Weeks", "1 Month", "2 Months", "3 Months"}));
      // The stored "x" matches no item, so loading chooses nothing and every list stays at -1.
      for (controls::ComboBox* list : {cfg.cboPlayerLock, cfg.cboPlayerUnlock, cfg.cboRandomHelp, cfg.cboAutoToGeneral,
                                       cfg.cboAutoNewRemove})
        EXPECT_EQ(list->ListIndex(), -1);
    });
  }
}

// The close box, Alt+F4 and Escape leave the window open on its page.
TEST_F(WindowTest, OnlyCloseOrASaveClosesIt) {
  WithConfig([&](frmConfig& cfg) {
    ClickCategory(cfg, "Media Paths");
    // close() returns false because the close event is refused. Escape and Return on the category
    // list leave the window open on the page as well.
    EXPECT_FALSE(cfg.close());
    QTest::keyClick(&cfg.lstCategories, Qt::Key_Escape);
    QTest::keyClick(&cfg.lstCategories, Qt::Key_Return);
    EXPECT_TRUE(cfg.isVisible());
    EXPECT_EQ(ShownPages(cfg), QList<int>{13});
  });
}

TEST_F(WindowTest, CloseWritesNothingAndTheNextOpeningShowsTheStoredValues) {
  StoreSavableSettings();
  SetProfile("PLAYER OPTIONS", "LOCK PLAYERS", "40 Seconds");
  // This byte snapshot shows that deleting a media row is not written when the window is closed.
  const QByteArray media = ReadFile(Profile("config/options/medialists.vlm"));
  WithConfig([&](frmConfig& cfg) {
    Choose(*cfg.cboPlayerLock, "Never");
    Type(*cfg.txtMixUpMax, "5");
    SelectRow(cfg.lvwMediaPaths, 1);
    Click(*cfg.cmdMLDelete);
    Click(cfg.cmdClose);
    EXPECT_FALSE(cfg.isVisible());
  });
  EXPECT_EQ(ReadFile(Profile("config/options/medialists.vlm")), media);
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "LOCK PLAYERS"), "40 Seconds");
  // Close writes no MIX-UP-MAX. The next opening still shows 1000, which is what an absent key
  // loads as.
  EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "MIX-UP-MAX"), "<missing>");
  WithConfig([&](frmConfig& cfg) {
    EXPECT_EQ(cfg.cboPlayerLock->Text(), "40 Seconds");
    EXPECT_EQ(cfg.txtMixUpMax->Text(), "1000");
  });
}

TEST_F(WindowTest, ClosingDrawsTheKnobsAndScrollBarWhereTheyStand) {
  player::frmPlayer& frm = Loaded();
  frm.iP1PitchY = 420;
  frm.iP2PitchY = 630;
  frm.iCrossfadeX = 900;
  WithConfig([&](frmConfig& cfg) { Click(cfg.cmdClose); });
  // A track with no painted knob gives (-1, -1), so the comparison fails instead of dereferencing
  // null.
  const auto at = [](controls::PictureBox& track) {
    controls::PictureBox* knob = player::PaintedKnob(track);
    return knob ? QPointF(knob->Left(), knob->Top()) : QPointF(-1, -1);
  };
  // This converts a position in the track's scale units to its own units: the offset from
  // ScaleLeft or ScaleTop, times Width over ScaleWidth or Height over ScaleHeight.
  auto twips = [](controls::PictureBox& track, double x, double y) {
    return QPointF((x - track.ScaleLeft()) * track.Width() / track.ScaleWidth(),
                   (y - track.ScaleTop()) * track.Height() / track.ScaleHeight());
  };
  // The pitch knobs stand at a fixed x of 75 on deck 1 and 35 on deck 2. Their y comes from
  // iP1PitchY and iP2PitchY.
  EXPECT_EQ(at(frm.picPitch(0)), twips(frm.picPitch(0), 75, 420));
  EXPECT_EQ(at(frm.picPitch(1)), twips(frm.picPitch(1), 35, 630));
  // Deck 2's knob is drawn with the same picture as picSLider(0).
  EXPECT_EQ(player::PaintedKnob(frm.picPitch(1))->Picture().Number(), frm.picSLider(0).Picture().Number());
  // The crossfade knob follows iCrossfadeX along a y of 0.
  EXPECT_EQ(at(*frm.picCrossfade), twips(*frm.picCrossfade, 900, 0));
}

}  // namespace
}  // namespace player_test
