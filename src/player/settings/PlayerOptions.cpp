// The Player Controls and Playlists pages. Their savers also hand the new
// values to the running player, which reads them at its next tick, its
// ticker's next step or the next Mix-Up: no restart is needed.
//
// A list left without a choice (its stored text was none of its items) has
// an empty text; an empty text is not written, so the stored value and the
// player's own stay as they were.
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/utilities/modAutoSizeListView.h"
#include "lists/ListVariables.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/KeyLock.h"
#include "player/settings/LockSetting.h"
#include "player/settings/frmConfig.h"
#include "player/window/PlayerVariables.h"
#include "player/window/VbNumbers.h"

namespace player::settings {
namespace {

const QString kPlaylistSettings = QStringLiteral("PLAYLIST SETTINGS");
const QString kPlayerOptions = QStringLiteral("PLAYER OPTIONS");

// Shows a stored choice: its item, whatever the letter case, or no choice.
void ShowChoice(controls::ComboBox& list, const QString& stored) {
  list.setListIndex(modAutoSizeListView::FindInList(list, stored, -1, true));
}

}  // namespace

void frmConfig::LoadPlaylistSettings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("LoadPlaylistSettings")};
  const QString settings = frame::ProfileSettingsFile(), global = frame::GlobalSettingsFile();
  t.step([&] {
    ShowChoice(*cboAutoToGeneral, modINIMod::ReadINI(kPlaylistSettings, QStringLiteral("AUTO-TO-GEN-FAV"), QStringLiteral("30 Plays"), settings));
  });
  t.step([&] {
    ShowChoice(*cboAutoNewRemove,
               modINIMod::ReadINI(kPlaylistSettings, QStringLiteral("AUTO-REMOVE-NEW-SONGS"), QStringLiteral("1 Month"), settings));
  });
  t.step([&] {
    const bool yes = modINIMod::ReadINI(kPlaylistSettings, QStringLiteral("AUTO-MNG-NEW-SONGS"), QStringLiteral("False"), global) == u"True";
    optAutoMngNewSongsYes->setValue(yes);
    optAutoMngNewSongsNo->setValue(!yes);
  });
  t.step([&] {
    const QString stored = modINIMod::ReadINI(kPlaylistSettings, QStringLiteral("MIX-UP-MAX"), QStringLiteral("1000"), global);
    txtMixUpMax->setText(IsNumeric(stored) ? stored : QStringLiteral("1000"));
  });
}

void frmConfig::SavePlaylistSetttings() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("SavePlaylistSettings")};
  const QString settings = frame::ProfileSettingsFile(), global = frame::GlobalSettingsFile();
  t.step([&] {
    if (!cboAutoToGeneral->Text().isEmpty())
      WriteSetting(kPlaylistSettings, QStringLiteral("AUTO-TO-GEN-FAV"), cboAutoToGeneral->Text(), settings);
  });
  t.step([&] {
    if (!cboAutoNewRemove->Text().isEmpty())
      WriteSetting(kPlaylistSettings, QStringLiteral("AUTO-REMOVE-NEW-SONGS"), cboAutoNewRemove->Text(), settings);
  });
  t.step([&] {
    WriteSetting(kPlaylistSettings, QStringLiteral("AUTO-MNG-NEW-SONGS"),
                 optAutoMngNewSongsYes->Value() ? QStringLiteral("True") : QStringLiteral("False"), global);
  });
  t.step([&] {
    if (!IsNumeric(txtMixUpMax->Text())) txtMixUpMax->setText(QStringLiteral("1000"));
  });
  // The limit in memory is the number rounded, as the next start reads it;
  // the file keeps the text as typed.
  t.step([&] { modVariables::lngMixUpMax = ToLong(RoundAway(NumericValue(txtMixUpMax->Text()))); });
  t.step([&] { WriteSetting(kPlaylistSettings, QStringLiteral("MIX-UP-MAX"), txtMixUpMax->Text(), global); });
}

void frmConfig::LoadPlayerOptions() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("LoadPlayerOptions")};
  const QString settings = frame::ProfileSettingsFile();
  t.step([&] { ShowChoice(*cboPlayerLock, modINIMod::ReadINI(kPlayerOptions, QStringLiteral("LOCK PLAYERS"), QStringLiteral("30 Seconds"), settings)); });
  t.step([&] {
    ShowChoice(*cboPlayerUnlock, modINIMod::ReadINI(kPlayerOptions, QStringLiteral("UNLOCK PLAYERS"), QStringLiteral("90% Complete"), settings));
  });
  t.step([&] { ShowChoice(*cboRandomHelp, modINIMod::ReadINI(kPlayerOptions, QStringLiteral("RANDOM HELP"), QStringLiteral("Yes"), settings)); });
}

void frmConfig::SavePlayerOptions() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("SavePlayerOptions")};
  const QString settings = frame::ProfileSettingsFile();
  const QString lock = cboPlayerLock->Text();
  if (!lock.isEmpty()) {
    t.step([&] { WriteSetting(kPlayerOptions, QStringLiteral("LOCK PLAYERS"), lock, settings); });
    t.step([&] { modVariables::lngLockPlayers = LockSetting(lock); });
    // A lock is never saved without an unlock point.
    t.step([&] {
      if (lock != u"Never" && cboPlayerUnlock->Text() == u"Never")
        cboPlayerUnlock->setListIndex(modAutoSizeListView::FindInList(*cboPlayerUnlock, QStringLiteral("90% Complete"), -1, true));
    });
  }
  const QString unlock = cboPlayerUnlock->Text();
  if (!unlock.isEmpty()) {
    t.step([&] { WriteSetting(kPlayerOptions, QStringLiteral("UNLOCK PLAYERS"), unlock, settings); });
    t.step([&] { modVariables::lngUnlockPlayers = LockSetting(unlock); });
  }
  if (lock == u"Never") {
    t.step([&] { decks::SetKeyLock(frm_, 1, false, false); });
    t.step([&] { decks::SetKeyLock(frm_, 2, false, false); });
  }
  const QString help = cboRandomHelp->Text();
  if (!help.isEmpty()) {
    t.step([&] { WriteSetting(kPlayerOptions, QStringLiteral("RANDOM HELP"), help, settings); });
    t.step([&] { modVariables::bRandomHelp = help == u"Yes"; });
  }
}

}  // namespace player::settings
