// The song-info menu's entries (45 Overview, 44 Comments, 43 Mp3 Info,
// 42 Cue Info, 41 Loop Info, 35 Plays), each opening its page beside the
// menu with the connector picPLMenu(21) level with the entry, or closing
// it; and the tag editor's Cancel (12) and Save (13).
#include <QFileInfo>

#include "frame/Messages.h"
#include "player/decks/DeckVariables.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/songinfo/CueInfo.h"
#include "player/songinfo/CuePreListen.h"
#include "player/songinfo/LoopEditor.h"
#include "player/songinfo/PlayHistory.h"
#include "player/songinfo/SongComments.h"
#include "player/songinfo/SongInfoWindows.h"
#include "player/songinfo/SongOverview.h"
#include "player/songinfo/TagEditorLoad.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

constexpr int kConnector = 21;

// A page's picPLMenu index, its rectangle and the connector's top; the connector's left is always
// 4260.
struct Place {
  int page;
  double left, top, width, height, connectorTop;
};

// Each entry has its own place; 35 and any unlisted Index take the default, page 108. For 42: page
// 52 at left 4365, top 1155, 5535 wide, 2235 high, connector top 2430, level with the entry.
Place PlaceOf(int Index) {
  switch (Index) {
    case 45: return {46, 4365, 75, 7875, 5760, 945};
    case 44: return {47, 4365, 510, 5535, 3900, 1455};
    case 43: return {11, 4335, 990, 6765, 3810, 1935};
    case 42: return {52, 4365, 1155, 5535, 2235, 2430};
    case 41: return {64, 4365, 85, 9390, 5745, 2940};
    default: return {108, 4365, 85, 7860, 5745, 3935};
  }
}

controls::PictureBox& PageOf(frmPlayer& frm, int Index) { return frm.picPLMenu()(PlaceOf(Index).page); }

// Raised before shown, so page and connector come up above the other pop-ups.
void ShowPage(frmPlayer& frm, int Index) {
  const Place at = PlaceOf(Index);
  controls::PictureBox& page = frm.picPLMenu()(at.page);
  controls::PictureBox& connector = frm.picPLMenu()(kConnector);
  page.Move(at.left, at.top, at.width, at.height);
  connector.Move(4260, at.connectorTop);
  page.raise();
  connector.raise();
  page.show();
  connector.show();
}

void HidePage(frmPlayer& frm, int Index) {
  PageOf(frm, Index).hide();
  frm.picPLMenu()(kConnector).hide();
}

// Cue and loop editing are refused while the headphones follow either deck.
bool HeadphonesFollowADeck() { return modVariables::bHPOnP1 || modVariables::bHPOnP2; }

// A second press hides the page; opening first closes every other song-info page, so only one
// shows.
void Overview(frmPlayer& frm, const PressContext& press) {
  if (press.SelectedFile.isEmpty()) return;
  if (PageOf(frm, 45).Visible()) return HidePage(frm, 45);
  songinfo::CloseAllSongInfoSubWindows(frm);
  ShowPage(frm, 45);
  songinfo::LoadSongInfoOverView(frm);
}

// Checks the window's selected file, not the press's, then focuses the comment box before loading.
void Comments(frmPlayer& frm) {
  if (frm.GetSelectedFilename().isEmpty()) return;
  if (PageOf(frm, 44).Visible()) return HidePage(frm, 44);
  songinfo::CloseAllSongInfoSubWindows(frm);
  ShowPage(frm, 44);
  frm.bSearchFocus = true;
  frm.txtSongInfo(0).setFocus();
  songinfo::LoadSongInfoComments(frm);
}

// All pages close before the check, so a second press closes this page through
// CloseAllSongInfoSubWindows rather than HidePage, and a press with no file also closes whatever
// was open.
void Mp3Info(frmPlayer& frm, const PressContext& press) {
  const bool shown = PageOf(frm, 43).Visible();
  songinfo::CloseAllSongInfoSubWindows(frm);
  if (shown || press.SelectedFile.isEmpty()) return;
  // A song on a deck is refused before the page opens.
  if (songinfo::RefusedWhileOnADeck(frm, press.SelectedFile)) return;
  ShowPage(frm, 43);
  songinfo::FillTagEditor(frm, press.SelectedFile);
}

// The page opens only for a song whose cues could be listed, so that it
// never shows another song's.
void CueInfo(frmPlayer& frm, const PressContext& press) {
  if (HeadphonesFollowADeck()) return frame::AddNewBasicMessage(QStringLiteral("Turn headphones off before editing cues!"));
  const bool shown = PageOf(frm, 42).Visible();
  songinfo::CloseAllSongInfoSubWindows(frm);
  if (shown || press.SelectedFile.isEmpty()) return;
  // A failed listing leaves every page closed.
  if (!songinfo::LoadNewCueInfo(frm, press.SelectedFile)) return;
  ShowPage(frm, 42);
  songinfo::DrawEmptyCueStrip(frm);
}

// The headphone check comes even before closing, so a refused press leaves an open loop page as it
// is.
void LoopInfo(frmPlayer& frm, const PressContext& press) {
  if (HeadphonesFollowADeck())
    return frame::AddNewBasicMessage(QStringLiteral("Turn headphones off before editing loops!"));
  if (PageOf(frm, 41).Visible()) return HidePage(frm, 41);
  songinfo::CloseAllSongInfoSubWindows(frm);
  // A file that no longer exists on disk leaves the pages closed.
  if (press.SelectedFile.isEmpty() || !QFileInfo::exists(press.SelectedFile)) return;
  // The page opens only for a song whose loops could be listed, so that it
  // never shows another song's.
  if (!songinfo::LoadSongInfoLoop(frm)) return;
  ShowPage(frm, 41);
}

// Opens even with no chosen file; the load is passed the empty name.
void Plays(frmPlayer& frm, const PressContext& press) {
  if (PageOf(frm, 35).Visible()) return HidePage(frm, 35);
  songinfo::CloseAllSongInfoSubWindows(frm);
  ShowPage(frm, 35);
  songinfo::LoadSongInfoPlayHistory(frm, press.SelectedFile);
}

}  // namespace

// Indexes other than the six entries are ignored.
void SongInfoEntry(frmPlayer& frm, int Index, const PressContext& press) {
  switch (Index) {
    case 45: return Overview(frm, press);
    case 44: return Comments(frm);
    case 43: return Mp3Info(frm, press);
    case 42: return CueInfo(frm, press);
    case 41: return LoopInfo(frm, press);
    case 35: return Plays(frm, press);
    default: return;
  }
}

// 12 is Cancel; any other Index saves.
void TagEditorButton(frmPlayer& frm, int Index, const PressContext& press) {
  if (Index == 12) return frm.CloseAllPLWindows();
  if (press.SelectedFile.isEmpty()) return;
  // The editor closes only when the save reports success, so after a failed save it stays open.
  if (songinfo::SaveTagEditor(frm, press.SelectedFile)) frm.CloseAllPLWindows();
}

}  // namespace player::panels
