/*
 * Treats the song-info panel's pages as one group: closing them all, asking whether any is open,
 * opening the panel, and handling its boxes and the nudge buttons' labels. The numbers in
 * kSubWindows are picPLMenu indices. Closing hides every page, puts the cue page back to its short
 * height, then stops a running cue or loop pre-listen. WireSongInfoHandlers sets each box's focus
 * handlers to raise or lower bSearchFocus. It also gives the nudge labels their press and release
 * images and every lblSongInfo label its click.
 */
#include "player/songinfo/SongInfoWindows.h"

#include "frame/Trap.h"
#include "player/songinfo/CuePreListen.h"
#include "player/songinfo/LoopPreview.h"
#include "player/songinfo/SongInfoLabels.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {
namespace {

// Key code 13 is Enter; the tag editor's save is also picPLMenu button 13, and button 4 opens the
// panel.
constexpr int kEnter = 13, kTagEditorSave = 13, kSongInfoButton = 4;
constexpr int kConnector = 21, kCuePage = 52;
// The panel's pages, with the pointer that joins them to the list.
constexpr int kSubWindows[] = {kConnector, 46, 47, 11, kCuePage, 64, 108};
constexpr double kCuePageShort = 2235;

// The nudge button under a label, and whether the label is its upper half.
struct Half {
  int button;
  bool upper;
};
// Maps only the six nudge labels to their picPLMenu button; any other label returns false and
// leaves `half` untouched.
bool NudgeHalf(int Index, Half& half) {
  switch (Index) {
    case 2: half = {138, true}; return true;
    case 3: half = {138, false}; return true;
    case 4: half = {139, true}; return true;
    case 5: half = {139, false}; return true;
    case 17: half = {140, false}; return true;
    case 18: half = {140, true}; return true;
    default: return false;
  }
}

void ShowNudgeImage(frmPlayer& frm, int button, int image) {
  frm.picPLMenu()(button).setPicture(frm.imgButtons.ListImages(image).Picture);
}

}  // namespace

void CloseAllSongInfoSubWindows(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CloseAllSongInfoSubWindows")};
  for (int page : kSubWindows) t.step([&] { frm.picPLMenu()(page).hide(); });
  // The cue page is set back to 2235 twips high every time the pages close, whatever height it had
  // while open.
  t.step([&] { frm.picPLMenu()(kCuePage).setHeight(kCuePageShort); });
  // The pre-listens are stopped after the pages are hidden, and each only when its flag shows it
  // running.
  if (frm.bPlayingTempCue) t.step([&] { StopPlayingForCuePoint(frm); });
  if (frm.bPlayingTempLoop) t.step([&] { EndLoopPreListen(frm); });
}

bool AnySongInfoSubWindowOpen(frmPlayer& frm) {
  for (int page : kSubWindows)
    if (frm.picPLMenu()(page).Visible()) return true;
  return false;
}

void OpenSongInfoForPlaylistSong(frmPlayer& frm) { frm.picPLMenu_Click(kSongInfoButton); }

void cboGenre_KeyDown(frmPlayer& frm, int KeyCode) {
  if (KeyCode != kEnter) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("cboGenre_KeyDown")};
  t.step([&] {
    // Saves only while a list row is selected; an empty filename means there is none to save to.
    if (!frm.GetSelectedFilename().isEmpty()) frm.picPLMenu_Click(kTagEditorSave);
  });
}

void txtSongInfo_KeyPress(int Index, int& KeyAscii) {
  // Index 0, the multi-line comments box, keeps Enter; in every other box KeyAscii 0 swallows the
  // key.
  if (Index > 0 && KeyAscii == kEnter) KeyAscii = 0;
}

void lblSongInfo_MouseDown(frmPlayer& frm, int Index) {
  Half half;
  if (NudgeHalf(Index, half)) ShowNudgeImage(frm, half.button, half.upper ? 79 : 78);
}

void lblSongInfo_MouseUp(frmPlayer& frm, int Index) {
  Half half;
  if (NudgeHalf(Index, half)) ShowNudgeImage(frm, half.button, 77);
}

void WireSongInfoHandlers(frmPlayer& frm) {
  // Shared by every box below: bSearchFocus is true from a box's GotFocus until its LostFocus.
  auto gotFocus = [&frm] { frm.bSearchFocus = true; };
  auto lostFocus = [&frm] { frm.bSearchFocus = false; };
  frm.cboSongInfo.Wire([=](int, controls::ComboBox& box) {
    box.GotFocus = gotFocus;
    box.LostFocus = lostFocus;
  });
  frm.cboGenre->GotFocus = gotFocus;
  frm.cboGenre->LostFocus = lostFocus;
  frm.cboGenre->KeyDown = [&frm](int& KeyCode, int&) { cboGenre_KeyDown(frm, KeyCode); };
  frm.txtSongInfo.Wire([=](int Index, controls::TextBox& box) {
    box.GotFocus = gotFocus;
    box.LostFocus = lostFocus;
    box.KeyPress = [Index](int& KeyAscii) { txtSongInfo_KeyPress(Index, KeyAscii); };
  });
  frm.lvwPlayHistory.GotFocus = gotFocus;
  frm.lvwPlayHistory.LostFocus = lostFocus;
  // Press images go only to the six nudge labels. The click handlers for all labels are wired
  // below, so a nudge label gets both.
  for (int index : {2, 3, 4, 5, 17, 18}) {
    controls::Label& label = frm.lblSongInfo(index);
    label.MouseDown = [&frm, index](int, int, float, float) { lblSongInfo_MouseDown(frm, index); };
    label.MouseUp = [&frm, index](int, int, float, float) { lblSongInfo_MouseUp(frm, index); };
  }
  // Every hot spot, the jog wheels' made with the mixer's face included.
  frm.lblSongInfo.Wire(
      [&frm](int Index, controls::Label& label) { label.Click = [&frm, Index] { lblSongInfo_Click(frm, Index); }; });
}

}  // namespace player::songinfo
