#include "player/keys/KeyActions.h"

#include <algorithm>

#include "audio/SoundState.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/keys/CommandMode.h"
#include "player/mixer/Crossfade.h"
#include "player/window/PlayerVariables.h"
#include "player/mixer/BpmTap.h"
#include "player/search/SearchBoxes.h"
#include "player/views/PageSwitch.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/frmPlayer.h"

namespace modWinHook {
namespace {

using player::frmPlayer;

// A deck's tap counts while the deck is heard: on its own output or on the
// headphones.
void TapDeck(frmPlayer& frm, int deck) {
  const qint32 channel = deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel;
  const bool hpOn = deck == 1 ? modVariables::bHPOnP1 : modVariables::bHPOnP2;
  auto tap = [&] { deck == 1 ? player::mixer::TapBPMPlayer1(frm) : player::mixer::TapBPMPlayer2(frm); };
  // One tap per press, also when both play it: a second tap at the same
  // moment would measure an interval of no time and throw the whole tapped
  // sequence away, so a cued deck that still plays could never be tapped.
  if (player::decks::DeckSound(deck).IsPlaying(channel) ||
      (hpOn && player::decks::DeckSound(3).IsPlaying(modVariables::lngHPChannel)))
    tap();
}

// The first search list shown, 0 to 4; -1 when none is.
int ShownSearchList(frmPlayer& frm) {
  for (int i = 0; i < 5; ++i)
    if (frm.lvwSearch(i).Visible()) return i;
  return -1;
}

void StepSearchList(frmPlayer& frm, bool next) {
  const int i = ShownSearchList(frm);
  if (i < 0) return;
  if (next) {
    frm.bSearchFocus = true;
    player::search::lblSearches_Click(frm, (i + 1) % 5);
  } else {
    player::search::lblSearches_Click(frm, (i + 4) % 5);
    frm.bSearchFocus = true;
  }
}

void ShowList(frmPlayer& frm, int list) {
  frm.iViewPLIndex = list == 0 ? 10 : list - 1;
  player::views::ChangePlaylistsByArrows(frm, false);
  if (list != 0) return;
  // Ctrl+S goes on into the search box of the search list shown.
  const int i = ShownSearchList(frm);
  if (i < 0) return;
  frm.bSearchFocus = true;
  player::views::lvwSearch_KeyDown(frm, i, 37, 0);
}

void LoadDeck(frmPlayer& frm, bool player1) {
  const bool bRemove = frm.lvwRequests().Visible() || frm.lvwDJPlaylist().Visible() || frm.lvwAutoDJList().Visible();
  if (player1) player::decks::PressButton(frm, 142, 115, 114);
  else player::decks::PressButton(frm, 143, 117, 116);
  if (frm.bSearchFocus) return;
  player::decks::LoadSongByFilename(frm, player1, frm.GetSelectedFilename(), bRemove, false);
}

}  // namespace

void RunKeyAction(frmPlayer& frm, const KeyDecision& decision, const KeyEvent& key) {
  switch (decision.action) {
    case KeyAction::None: return;
    case KeyAction::TapBPM1: return TapDeck(frm, 1);
    case KeyAction::TapBPM2: return TapDeck(frm, 2);
    case KeyAction::NextList:
      player::decks::PressButton(frm, 145, 121, 120);
      return frm.picPLMenu_Click(145);
    case KeyAction::PreviousList:
      player::decks::PressButton(frm, 144, 119, 118);
      return frm.picPLMenu_Click(144);
    case KeyAction::NextSearchList: return StepSearchList(frm, true);
    case KeyAction::PrevSearchList: return StepSearchList(frm, false);
    case KeyAction::EnterCommandMode: return EnterCommandMode(frm);
    case KeyAction::TakeMessageOff:
      frm.bCommandMode = false;
      frm.sCommandString.clear();
      return frm.TurnOffPlayerMessages();
    case KeyAction::ShowList: return ShowList(frm, decision.list);
    case KeyAction::TagEditor:
      // The note box lies on the Notes page: it shows only with that page.
      if (!frm.txtNote().isVisibleTo(&frm) && !frm.lvwNotes().Visible()) frm.picPLMenu_Click(1);
      return;
    case KeyAction::AppendToDJPlaylist:
      if (!frm.lvwDJPlaylist().Visible())
        frm.Playlists().AddToPlaylist(frm.Playlists().GetVisibleList(), &frm.lvwDJPlaylist());
      return;
    case KeyAction::LoadDeck1: return LoadDeck(frm, true);
    case KeyAction::LoadDeck2: return LoadDeck(frm, false);
    case KeyAction::CrossfadeLeft: return player::mixer::CrossfadeStep(frm, -3);
    case KeyAction::CrossfadeCentre: return player::mixer::CrossfadeCentre(frm);
    case KeyAction::CrossfadeRight: return player::mixer::CrossfadeStep(frm, 3);
    case KeyAction::CommandKey: return ShowCommandText(frm, key.vkCode);
    case KeyAction::RunCommand: return RunCommand(frm);
  }
}

void PlaceMessage(frmPlayer& frm, int part) {
  const double height = frm.picMessHolder().Height();
  frm.picMainMessage().setTop(height - height / part);
}

}  // namespace modWinHook
