/*
 * Runs the FX menus' rows and draws their pressed looks. lblFXLabel_Click maps each hot-spot index
 * to a command, and each command runs as Trap steps. Row groups that share work go through
 * EffectSwitch, BrakeChoice, StopRow and ListSwitch. Press and release swap the row's panel
 * picture through LookOf, whose Auto-DJ rows pick their pictures by the Auto-DJ state at that
 * moment.
 */
#include "player/mixer/FxMenu.h"

#include "frame/Trap.h"
#include "player/decks/Decks.h"
#include "player/mixer/FxDeck.h"
#include "player/mixer/FxMenuCommands.h"
#include "player/mixer/FxSelection.h"
#include "player/mixer/PitchMatch.h"
#include "player/mixer/PlayerControls.h"
#include "player/views/PageSwitch.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// Flanger, Echo or Brakes chosen for a deck: only with a song in the deck
// does the deck change to its effect view and show the effect's panel.
void EffectSwitch(frmPlayer& frm, int deck, void (*show)(frmPlayer&), frame::Trap& t) {
  const FxDeck x = FxOf(frm, deck);
  // A channel of 0 means no song is in the deck. In that case only the Player Controls menu
  // closes, and the view stays as it is.
  if (x.d.lngChannel != 0) {
    // The deck leaves its transport view first, and then the chosen effect's panel is shown.
    t.step([&] { deck == 1 ? TurnOffPlayer1Controls(frm) : TurnOffPlayer2Controls(frm); });
    t.step([&] { show(frm); });
  } else {
    t.step([&] { frm.picFXMenu(x.controlsMenu()).hide(); });
  }
}

// A brake type chosen: stored in the deck's brake-type caption whatever the
// deck does; the panel goes back to the plain brake choice without touching
// the deck's speed.
void BrakeChoice(frmPlayer& frm, int deck, const QString& type, frame::Trap& t) {
  const FxDeck x = FxOf(frm, deck);
  t.step([&] { frm.lblFXSettings(x.lblBrakeType()).setCaption(type); });
  t.step([&] { frm.picFXMenu(x.brakeMenu()).hide(); });
  t.step([&] { frm.picFXSettings(x.panel()).setPicture(frm.imgTimerPics.ListImages(x.picBrakeChoice()).Picture); });
}

void StopRow(frmPlayer& frm, int deck, frame::Trap& t) {
  t.step([&] { deck == 1 ? decks::StopPlayer1(frm, true) : decks::StopPlayer2(frm, true); });
  t.step([&] { frm.picFXMenu(FxOf(frm, deck).optionsMenu()).hide(); });
}

// Shows list `list`: the list before it is made current and the arrows step
// one forward, through the one path that changes the shown list.
void ListSwitch(frmPlayer& frm, int list, frame::Trap& t) {
  // For example, list 4 sets iViewPLIndex to 3, and the forward step shows list 4. List 0 sets it
  // to 10, the list before 0 when the eleven lists go round.
  t.step([&] { frm.iViewPLIndex = list == 0 ? 10 : list - 1; });
  t.step([&] { views::ChangePlaylistsByArrows(frm, false); });
  if (list != 0) return;
  // This runs only for list 0. The first visible lvwSearch among 0 to 4 takes search focus and
  // gets key code 37 with no shift; the later ones are left alone.
  for (int i = 0; i <= 4; ++i) {
    if (!frm.lvwSearch(i).Visible()) continue;
    // bSearchFocus is set before the key goes in, so the handler sees it.
    frm.bSearchFocus = true;
    t.step([&] { views::lvwSearch_KeyDown(frm, i, 37, 0); });
    return;
  }
}

// The row pictures of imgButtons: the panel, its pressed and its normal
// picture. The Auto-DJ options rows have a set for each Auto-DJ state.
struct RowLook {
  // When menu is negative, the panel is picPLMenu's index `panel`; otherwise `panel` is not read.
  int menu;  // picFXMenu, or -1: picPLMenu(panel)
  int panel;
  int press, release;
};

bool LookOf(int Index, RowLook& look) {
  // This is read at each press and release, so Auto-DJ rows 22 and 23 show the picture set for the
  // current state.
  const bool on = modVariables::bAutoDJ;
  switch (Index) {
    case 0: look = {0, 0, 180, 179}; return true;
    case 1: look = {0, 0, 181, 179}; return true;
    case 2: look = {0, 0, 182, 179}; return true;
    case 3: look = {0, 0, 183, 179}; return true;
    case 4: look = {1, 0, 192, 188}; return true;
    case 5: look = {1, 0, 191, 188}; return true;
    case 6: look = {1, 0, 190, 188}; return true;
    case 7: look = {1, 0, 189, 188}; return true;
    case 8: look = {3, 0, 185, 184}; return true;
    case 9: look = {3, 0, 186, 184}; return true;
    case 10: look = {3, 0, 187, 184}; return true;
    case 11: look = {4, 0, 175, 174}; return true;
    case 12: look = {4, 0, 176, 174}; return true;
    case 13: look = {4, 0, 177, 174}; return true;
    // Deck 1's brake-type rows 14 to 16 run in the opposite order to deck 2's rows 8 to 10. This
    // matches BrakeChoice's None, Echo, Skip against Skip, Echo, None.
    case 14: look = {2, 0, 187, 184}; return true;
    case 15: look = {2, 0, 186, 184}; return true;
    case 16: look = {2, 0, 185, 184}; return true;
    case 17: look = {5, 0, 175, 174}; return true;
    case 18: look = {5, 0, 176, 174}; return true;
    case 19: look = {5, 0, 177, 174}; return true;
    case 20: look = {4, 0, 178, 174}; return true;
    case 21: look = {5, 0, 178, 174}; return true;
    case 22: look = {-1, 126, on ? 198 : 195, on ? 196 : 193}; return true;
    case 23: look = {-1, 126, on ? 197 : 194, on ? 196 : 193}; return true;
    case 24: look = {5, 0, 223, 174}; return true;
    case 25: look = {-1, 127, 200, 199}; return true;
    case 26: look = {4, 0, 223, 174}; return true;
    default: return false;
  }
}

void ShowLook(frmPlayer& frm, int Index, bool pressed, const char* procedure) {
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  RowLook look;
  // Indices with no look, such as the playlist rows 27 to 38, change nothing.
  if (!LookOf(Index, look)) return;
  controls::PictureBox& panel = look.menu >= 0 ? frm.picFXMenu(look.menu) : frm.picPLMenu()(look.panel);
  t.step([&] { panel.setPicture(frm.imgButtons.ListImages(pressed ? look.press : look.release).Picture); });
}

}  // namespace

void lblFXLabel_Click(frmPlayer& frm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblFXLabel_Click")};
  switch (Index) {
    case 0:
      t.step([&] { TurnOnPlayer1Controls(frm); });
      t.step([&] { frm.picFXMenu(0).hide(); });
      return;
    // Deck 2's effect rows 4 to 6 list Brakes, Echo, Flanger, the reverse of deck 1's rows 1 to 3.
    case 1: return EffectSwitch(frm, 1, TurnOnPlayer1Flanger, t);
    case 2: return EffectSwitch(frm, 1, TurnOnPlayer1Echo, t);
    case 3: return EffectSwitch(frm, 1, TurnOnPlayer1Brakes, t);
    case 4: return EffectSwitch(frm, 2, TurnOnPlayer2Brakes, t);
    case 5: return EffectSwitch(frm, 2, TurnOnPlayer2Echo, t);
    case 6: return EffectSwitch(frm, 2, TurnOnPlayer2Flanger, t);
    case 7:
      t.step([&] { TurnOnPlayer2Controls(frm); });
      t.step([&] { frm.picFXMenu(1).hide(); });
      return;
    case 8: return BrakeChoice(frm, 2, QStringLiteral("Skip Brake"), t);
    case 9: return BrakeChoice(frm, 2, QStringLiteral("Echo Brake"), t);
    case 10: return BrakeChoice(frm, 2, QStringLiteral("None Sel."), t);
    // The Auto-Fade, Crossfade and Pitch Return rows pass their deck: rows 11 to 13 are deck 1,
    // and rows 17 to 19 are deck 2.
    case 11: t.step([&] { AutoFadeRow(frm, 1); }); return;
    case 12: t.step([&] { CrossfadeRow(frm, 1); }); return;
    case 13: t.step([&] { PitchReturnRow(frm, 1); }); return;
    case 14: return BrakeChoice(frm, 1, QStringLiteral("None Sel."), t);
    case 15: return BrakeChoice(frm, 1, QStringLiteral("Echo Brake"), t);
    case 16: return BrakeChoice(frm, 1, QStringLiteral("Skip Brake"), t);
    case 17: t.step([&] { AutoFadeRow(frm, 2); }); return;
    case 18: t.step([&] { CrossfadeRow(frm, 2); }); return;
    case 19: t.step([&] { PitchReturnRow(frm, 2); }); return;
    case 20:
    // The row's own index, 20 or 21, is passed on, so MatchPitchByBPM knows which row was clicked.
    case 21: t.step([&] { MatchPitchByBPM(frm, Index); }); return;
    case 22: t.step([&] { AutoDJSettingsRow(frm); }); return;
    case 23: t.step([&] { AutoDJSwitchRow(frm); }); return;
    case 24: return StopRow(frm, 2, t);
    case 25: t.step([&] { AutoDJSettingsOk(frm); }); return;
    case 26: return StopRow(frm, 1, t);
    // These cases map each selector row, 27 and 29 to 38 from top to bottom, to its list number.
    // Index 28 has no row.
    case 27: return ListSwitch(frm, 10, t);
    case 29: return ListSwitch(frm, 7, t);
    case 30: return ListSwitch(frm, 1, t);
    case 31: return ListSwitch(frm, 5, t);
    case 32: return ListSwitch(frm, 4, t);
    case 33: return ListSwitch(frm, 8, t);
    case 34: return ListSwitch(frm, 3, t);
    case 35: return ListSwitch(frm, 6, t);
    case 36: return ListSwitch(frm, 0, t);
    case 37: return ListSwitch(frm, 9, t);
    case 38: return ListSwitch(frm, 2, t);
    default: return;
  }
}

void lblFXLabel_MouseDown(frmPlayer& frm, int Index) { ShowLook(frm, Index, true, "lblFXLabel_MouseDown"); }
void lblFXLabel_MouseUp(frmPlayer& frm, int Index) { ShowLook(frm, Index, false, "lblFXLabel_MouseUp"); }

}  // namespace player::mixer
