// What the loading window tells the DJ while the player loads and while it
// powers down: each status text in its turn, and the progress bar filling
// one tenth a step at the load and emptying step by step at the power-down.
#include "frame/startup/frmLoading.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/window/LoadingWindowLog.h"

namespace player_test {
namespace {

using Texts = std::vector<std::string>;

class LoadingWindowTest : public PlayerTest {
 protected:
  void TearDown() override {
    frame::frmLoading::Unload();
    PlayerTest::TearDown();
  }
};

TEST_F(LoadingWindowTest, TheLoadReportsEachStageAndFillsTheBarInTenSteps) {
  LoadingWindowLog log;
  Load();
  EXPECT_EQ(log.Seen(), Texts({"Starting Component: Watch Folders...", "Starting Component: Library Manager...",
                               "Loading Genre Listings...", "bar 1",
                               "Loading Messages...",
                               "Loading Interface...", "bar 2",
                               "Loading Main Interface...", "bar 3",
                               "Loading Playlist: New Songs...", "bar 4", "bar 5",
                               "Loading Playlist: Library...", "bar 6",
                               "Loading Playlist: Most Played...",
                               "Loading Playlist: DJ Playlist...", "bar 7",
                               "Loading Playlist: Auto DJ...", "bar 8",
                               "Loading Playlist: Requests...", "bar 9",
                               "Loading Playlist: Watch Folder...",
                               "Loading Playlist: Notes...",
                               "Loading Playlist: Favorites...",
                               "Showing Velmora!", "bar 10"}));
}

// Power Down asked with the Shutdown button and answered Yes: the banner's
// status line names each task, and the bar runs down from full to empty.
TEST_F(LoadingWindowTest, ThePowerDownReportsEachListAndEmptiesTheBar) {
  player::frmPlayer& frm = Load();
  ClickButton(frm, 6);
  LoadingWindowLog log;
  try {
    ClickButton(frm, 102);
  } catch (const platform::ProgramEnded&) {
  }
  ASSERT_TRUE(frm.bPoweredDown);
  EXPECT_EQ(log.Seen(), Texts({"Performing Shutdown Tasks...", "bar 10", "bar 9", "bar 8",
                               "Saving Library...", "bar 7",
                               "Saving MostPlayed...", "bar 4",
                               "Saving New Songs...", "bar 3",
                               "Saving Auto-DJ...", "bar 3",
                               "Saving DJ Playlist...", "bar 1",
                               "Saving Requests...", "bar 0",
                               "Saving Watch List...",
                               "Thank You for using Velmora!"}));
}

}  // namespace
}  // namespace player_test
