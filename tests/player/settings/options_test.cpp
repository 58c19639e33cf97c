// The Player Controls and Playlists pages: what they show, what they store
// and what the running player takes from them at once.
#include "lists/ListVariables.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/KeyLock.h"
#include "player/settings/ConfigSupport.h"
#include "player/lifecycle/Load.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

using OptionsTest = ConfigTest;

TEST_F(OptionsTest, AProfileWithoutTheKeysShowsAndSavesTheDefaults) {
  StoreSavableSettings();
  WithConfig([&](frmConfig& cfg) {
    EXPECT_EQ(cfg.cboAutoToGeneral->Text(), "30 Plays");
    EXPECT_EQ(cfg.cboAutoNewRemove->Text(), "1 Month");
    EXPECT_EQ(cfg.txtMixUpMax->Text(), "1000");
    EXPECT_EQ(cfg.cboPlayerLock->Text(), "30 Seconds");
    EXPECT_EQ(cfg.cboPlayerUnlock->Text(), "90% Complete");
    EXPECT_EQ(cfg.cboRandomHelp->Text(), "Yes");
    EXPECT_TRUE(cfg.optAutoMngNewSongsNo->Value());
    // With No chosen, the new-songs options stay hidden.
    EXPECT_FALSE(cfg.picAutoMngNewSongs->Visible());
    Click(cfg.cmdSave);
  });
  // The new-songs choice and the Mix-Up limit go to the global file; the other keys go to the
  // profile.
  EXPECT_EQ(ReadProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV"), "30 Plays");
  EXPECT_EQ(ReadProfile("PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS"), "1 Month");
  EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "AUTO-MNG-NEW-SONGS"), "False");
  EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "MIX-UP-MAX"), "1000");
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "LOCK PLAYERS"), "30 Seconds");
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "UNLOCK PLAYERS"), "90% Complete");
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "RANDOM HELP"), "Yes");
}

TEST_F(OptionsTest, StoredChoicesAreFoundWhateverTheirLetterCase) {
  StoreSavableSettings();
  // "30 PLAYS" is found as the item "30 Plays", and a save writes the item's own spelling.
  SetProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV", "30 PLAYS");
  SetGlobal("PLAYLIST SETTINGS", "AUTO-MNG-NEW-SONGS", "TRUE");
  WithConfig([&](frmConfig& cfg) {
    EXPECT_EQ(cfg.cboAutoToGeneral->Text(), "30 Plays");
    EXPECT_TRUE(cfg.optAutoMngNewSongsNo->Value()) << "only an exact True is Yes";
    Click(cfg.cmdSave);
  });
  EXPECT_EQ(ReadProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV"), "30 Plays");
  // "TRUE" loads as No and is saved back as "False".
  EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "AUTO-MNG-NEW-SONGS"), "False");
}

// A stored value that is none of a list's items leaves the list without a
// choice; saving then writes nothing over the stored value.
TEST_F(OptionsTest, AListWithoutAChoiceWritesNothing) {
  StoreSavableSettings();
  const std::pair<const char*, const char*> keys[] = {{"PLAYER OPTIONS", "LOCK PLAYERS"},
                                                      {"PLAYER OPTIONS", "UNLOCK PLAYERS"},
                                                      {"PLAYER OPTIONS", "RANDOM HELP"},
                                                      {"PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV"},
                                                      {"PLAYLIST SETTINGS", "AUTO-REMOVE-NEW-SONGS"}};
  // "15 Fortnights" is an item of none of the five lists.
  for (const auto& [section, key] : keys) SetProfile(section, key, "15 Fortnights");
  // The window is loaded first, so its load does not overwrite the values set next.
  Loaded();
  modVariables::lngLockPlayers = 25;
  modVariables::lngUnlockPlayers = 85;
  modVariables::bRandomHelp = true;
  WithConfig([&](frmConfig& cfg) {
    // -1 is the list's index when nothing is chosen.
    EXPECT_EQ(cfg.cboPlayerLock->ListIndex(), -1);
    Click(cfg.cmdSave);
    // The save is accepted and closes the window, even with lists that have no choice.
    EXPECT_FALSE(cfg.isVisible());
  });
  for (const auto& [section, key] : keys) EXPECT_EQ(ReadProfile(section, key), "15 Fortnights") << key;
  EXPECT_EQ(modVariables::lngLockPlayers, 25);
  EXPECT_EQ(modVariables::lngUnlockPlayers, 85);
  EXPECT_TRUE(modVariables::bRandomHelp);
}

// The file keeps the Mix-Up box as typed; the running player takes the
// number rounded, at once.
TEST_F(OptionsTest, TheMixUpLimitIsStoredAsTypedAndTakenRounded) {
  StoreSavableSettings();
  const struct {
    QString typed, stored;
    int limit;
  } cases[] = {{"12.6", "12.6", 13}, {"250", "250", 250}, {"abc", "1000", 1000}, {"", "1000", 1000}, {"-5", "-5", -5}, {"0", "0", 0}};
  for (const auto& c : cases) {
    WithConfig([&](frmConfig& cfg) {
      Type(*cfg.txtMixUpMax, c.typed);
      Click(cfg.cmdSave);
    });
    EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "MIX-UP-MAX"), c.stored) << c.typed.toStdString();
    EXPECT_EQ(modVariables::lngMixUpMax, c.limit) << c.typed.toStdString();
  }
  // A stored value that is not a number shows as 1000 in the box, and the file keeps it until a
  // save.
  SetGlobal("PLAYLIST SETTINGS", "MIX-UP-MAX", "lots");
  WithConfig([&](frmConfig& cfg) { EXPECT_EQ(cfg.txtMixUpMax->Text(), "1000"); });
  EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "MIX-UP-MAX"), "lots") << "nothing is written at load";
}

TEST_F(OptionsTest, ALockIsNeverSavedWithoutAnUnlockPoint) {
  StoreSavableSettings();
  WithConfig([&](frmConfig& cfg) {
    Choose(*cfg.cboPlayerLock, "30 Seconds");
    // "Never" as the unlock point is replaced at save by "90% Complete", which the box then shows,
    // the file stores and the player takes as 90.
    Choose(*cfg.cboPlayerUnlock, "Never");
    Choose(*cfg.cboRandomHelp, "No");
    Click(cfg.cmdSave);
    EXPECT_EQ(cfg.cboPlayerUnlock->Text(), "90% Complete");
  });
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "LOCK PLAYERS"), "30 Seconds");
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "UNLOCK PLAYERS"), "90% Complete");
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "RANDOM HELP"), "No");
  EXPECT_EQ(modVariables::lngLockPlayers, 30);
  EXPECT_EQ(modVariables::lngUnlockPlayers, 90);
  EXPECT_FALSE(modVariables::bRandomHelp);
}

// Locking set to "Never" unlocks both decks at once; any other lock leaves
// a locked deck locked.
TEST_F(OptionsTest, NeverUnlocksBothDecksAtOnce) {
  StoreSavableSettings();
  player::frmPlayer& frm = Loaded();
  const struct {
    const char* lock;
    bool stayLocked;
  } cases[] = {{"40 Seconds", true}, {"Never", false}};
  for (const auto& c : cases) {
    // Each round starts with both decks locked, so only the "Never" round can show the save
    // unlocking them.
    player::decks::SetKeyLock(frm, 1, true, false);
    player::decks::SetKeyLock(frm, 2, true, true);
    WithConfig([&](frmConfig& cfg) {
      Choose(*cfg.cboPlayerLock, c.lock);
      Choose(*cfg.cboPlayerUnlock, "95% Complete");
      Click(cfg.cmdSave);
    });
    EXPECT_EQ(modVariables::bP1Locked, c.stayLocked) << c.lock;
    EXPECT_EQ(modVariables::bP2Locked, c.stayLocked) << c.lock;
    EXPECT_EQ(modVariables::bP2Unlocked, c.stayLocked) << c.lock;
    // The two deck pictures must change together with the lock flags.
    const QString look = c.stayLocked ? "imgButtons:211" : "imgButtons:209";
    EXPECT_EQ(Shows(frm, 150), look) << c.lock;
    EXPECT_EQ(Shows(frm, 152), look) << c.lock;
  }
  // These are the values from the last round: "Never" is taken as a lock of 0 and "95% Complete"
  // as 95.
  EXPECT_EQ(modVariables::lngLockPlayers, 0);
  EXPECT_EQ(modVariables::lngUnlockPlayers, 95);
}

// What a save stores, the next start of the player reads back as the values
// the save handed to the running player, and the next opening shows.
TEST_F(OptionsTest, SavedSettingsComeBackAfterARestart) {
  StoreSavableSettings();
  WithConfig([&](frmConfig& cfg) {
    Choose(*cfg.cboPlayerLock, "20 Seconds");
    Choose(*cfg.cboPlayerUnlock, "70% Complete");
    Choose(*cfg.cboRandomHelp, "No");
    Choose(*cfg.cboAutoToGeneral, "100 Plays");
    Choose(*cfg.cboAutoNewRemove, "3 Weeks");
    Type(*cfg.txtMixUpMax, "640.5");
    Click(cfg.cmdSave);
  });
  // The values the save handed to the running player.
  const int lock = modVariables::lngLockPlayers, unlock = modVariables::lngUnlockPlayers, mixUp = modVariables::lngMixUpMax;
  const bool help = modVariables::bRandomHelp;
  // Each value is set apart from its saved one, so only the read at start can bring it back.
  modVariables::lngLockPlayers = modVariables::lngUnlockPlayers = modVariables::lngMixUpMax = -1;
  modVariables::bRandomHelp = true;
  // What the next start reads of them.
  frame::Trap t{"frmPlayer", "Form_Load"};
  // This is the read that the player's load does at start.
  player::load::ReadPlayerOptions(Window(), t);
  EXPECT_EQ(modVariables::lngLockPlayers, lock);
  EXPECT_EQ(modVariables::lngUnlockPlayers, unlock);
  EXPECT_EQ(modVariables::lngMixUpMax, mixUp);
  EXPECT_EQ(modVariables::bRandomHelp, help);
  // 640.5 is taken rounded up to 641.
  EXPECT_EQ(std::tuple(lock, unlock, mixUp, help), std::tuple(20, 70, 641, false));
  WithConfig([&](frmConfig& cfg) {
    EXPECT_EQ(cfg.cboPlayerLock->Text(), "20 Seconds");
    EXPECT_EQ(cfg.cboPlayerUnlock->Text(), "70% Complete");
    EXPECT_EQ(cfg.cboRandomHelp->Text(), "No");
    EXPECT_EQ(cfg.cboAutoToGeneral->Text(), "100 Plays");
    EXPECT_EQ(cfg.cboAutoNewRemove->Text(), "3 Weeks");
    // The box shows the stored text as typed, not the rounded 641.
    EXPECT_EQ(cfg.txtMixUpMax->Text(), "640.5");
  });
}

}  // namespace
}  // namespace player_test
