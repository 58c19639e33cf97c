// The Auto-DJ menu's on/off row. Switching on needs both decks loaded, no
// deck on the headphones and a bound list with songs; an empty list that
// the Auto-DJ consumes is first given ten Library songs.
#include <cmath>

#include "frame/ErrorReporter.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/DeckVariables.h"
#include "player/mixer/FxMenuCommands.h"
#include "player/mixer/Pitch.h"
#include "player/panels/ButtonStates.h"
#include "player/ticker/RandomHelp.h"
#include "player/views/RowPath.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

constexpr int kRandomFill = 10;

// Ten Library songs at random, as they come (played, in a deck, any file).
void RandomFill(frmPlayer& frm, controls::ListView& source) {
  controls::ListView& library = frm.lvwFull();
  for (int i = 0; i < kRandomFill; ++i) {
    const int row = ticker::GetRandomIndex(library.ListItems.Count());
    autodj::AppendLibraryRow(frm, source, row, views::RowPath(library, row));
  }
}

// Whether Auto-DJ came on.
bool SwitchOn(frmPlayer& frm) {
  using autodj::AutoDJNotice;
  if (frm.DeckP1.sFilename.isEmpty() || frm.DeckP2.sFilename.isEmpty()) {
    AutoDJNotice(QStringLiteral("Load the players with songs\r\nbefore turning on Auto-DJ!"));
    frm.picPLMenu()(126).hide();
    frm.picPLMenu()(127).hide();
    PitchMove(frm, 0, 0, float(std::lround(frm.iP1PitchY + 1300)), true);
    PitchMove(frm, 1, 0, float(std::lround(frm.iP2PitchY + 1300)), true);
    return false;
  }
  autodj::SourceKind kind = autodj::BindKnownSource(frm);
  controls::ListView& source = *modVariables::lvwAutoDJSource;
  if (source.ListItems.Count() == 0 && kind.consumable) {
    if (frm.lvwFull().ListItems.Count() <= kRandomFill) {
      AutoDJNotice(QStringLiteral("Auto-DJ NOT Activated!\r\nYou need more than 10 songs in the Library before you "
                                  "can activate Auto-DJ!"));
      autodj::DisableAutoDJ(frm);
      return false;
    }
    RandomFill(frm, source);
    kind.display += QStringLiteral("\r\n\r\nNo songs were found in list.\r\nRandomly selected from library.");
  } else if (source.ListItems.Count() == 0) {
    AutoDJNotice(QStringLiteral("Auto-DJ NOT Activated!\r\nYou need songs in ") + kind.display +
                 QStringLiteral(" before you can activate Auto-DJ bound to that list.\r\nChange the Auto-DJ list or "
                                "add songs to ") +
                 kind.display);
    autodj::DisableAutoDJ(frm);
    return false;
  }
  modVariables::bAutoDJ = true;
  frm.picPLMenu()(126).hide();
  frm.picPLMenu()(127).hide();
  AutoDJNotice(QStringLiteral("Auto-DJ Activated\r\nAuto-DJ Playlist is bound to ") + kind.display);
  frm.picPLMenu()(125).setPicture(frm.imgButtons.ListImages(27).Picture);
  panels::ShowButtonValue(frm, 136, panels::kAutoDJIsOn);
  modVariables::bAutoDJPicUp = true;
  return true;
}

}  // namespace

void AutoDJSwitchRow(frmPlayer& frm) {
  modErrorHandling::LogEvent(QStringLiteral("Toggle Auto-DJ. Current: ") +
                             (modVariables::bAutoDJ ? QStringLiteral("On") : QStringLiteral("Off")));
  for (int deck : {1, 2}) {
    if (deck == 1 ? modVariables::bHPOnP1 : modVariables::bHPOnP2) {
      autodj::AutoDJNotice(QStringLiteral("Cannot activate Auto-DJ!\r\nPlayer %1 Headphones are on!").arg(deck));
      return;
    }
  }
  if (!modVariables::bAutoDJ) {
    if (!SwitchOn(frm)) return;
  } else {
    autodj::DisableAutoDJ(frm);
  }
  // The pitch sliders lie under the Auto-DJ panels: their knobs are painted again.
  frm.Form_Paint();
}

}  // namespace player::mixer
