/*
 * Builds the main window in a fixed order and implements its small members: a close that asks for
 * power-down instead of closing, list callbacks forwarded to the decks, ticker and panels, and the
 * event-log view over lvwEventLog_ and the log option boxes.
 */
#include "player/window/frmPlayer.h"

#include <QCloseEvent>

#include "frame/startup/frmLoading.h"
#include "platform/Dialogs.h"
#include "platform/controls/ControlArray.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/decks/Decks.h"
#include "player/panels/DeckLoadButtons.h"
#include "player/ticker/PowerDownAnswer.h"
#include "player/ticker/Ticker.h"
#include "player/window/Face.h"
#include "player/window/Pictures.h"

namespace player {

frmPlayer::frmPlayer() : QWidget(nullptr, Qt::FramelessWindowHint) {
  RegisterPlayerPictures();
  setWindowTitle(platform::AppTitle());
  BuildControls();
  BuildLists();
  decks::BuildDeckFace(*this);
  CreateTimers();
  autodj::WireOptions(*this);
  ticker::InstallTicker(*this);
  resize(controls::TwipsToPixels(face::kFaceWidth), controls::TwipsToPixels(face::kFaceHeight));
  // Form_Initialize: the statistics box's click guard starts cleared.
  bLogStatsClickBusy = false;
}

frmPlayer::~frmPlayer() {
  // The event log stops using this window before the window's lists go.
  frame::InstallEventLogView(nullptr);
  ticker::RemoveTicker(*this);
}

// Raises the missing-control error; because it is noreturn, it can stand in a conditional
// expression where a list reference is expected.
controls::ListView& frmPlayer::throwNoSuchList(int index) {
  throw platform::VbError(controls::kErrNoSuchControl,
                          QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

void frmPlayer::closeEvent(QCloseEvent* event) {
  // The event is always ignored, so the window stays open; during the load or after power-down the
  // close does nothing at all.
  event->ignore();
  if (!bStartup && !bPoweredDown) ticker::PowerDownAnswer(*this);
}

// --- lists::PlayerLists: the panels' own procedures come with their issues ---

void frmPlayer::CloseAllPLWindows() {
  // Only indexes that exist are hidden; a missing one is skipped without raising.
  for (int index : {10, 12, 21, 47, 52, 64, 100, 101, 105, 106, 111, 115, 119, 126, 127, 129, 148, 149, 157, 158})
    if (picPLMenu_.Exists(index)) picPLMenu_(index).hide();
}

void frmPlayer::UpdatePlaylistNewRemoved(const QString&) {}

void frmPlayer::SaveFavoriteSection_v2(controls::ListView& list, const QString& sSection) {
  // Section Rock is saved as favorites/Rock.lst.
  playlists_.SavePlaylist_v2(QStringLiteral("favorites/") + sSection + QStringLiteral(".lst"), list);
}

void frmPlayer::TurnOffPlayerMessages() { ticker::TurnOffPlayerMessages(*this); }

QString frmPlayer::GetSelectedFilename() { return decks::GetSelectedFilename(*this); }

void frmPlayer::picPLMenu_Click(int Index) { panels::DeckLoadButtons(*this, Index); }

void frmPlayer::SetLoadStatus(const QString& text) { frame::frmLoading::Instance().lblLoadStatus->setCaption(text); }

// --- frame::EventLogView ---

int frmPlayer::RowCount() const { return lvwEventLog_.ListItems.Count(); }
void frmPlayer::Clear() { lvwEventLog_.ListItems.Clear(); }

void frmPlayer::InsertRowAtTop(const QString& text, const QString& time) {
  // Added at index 1, the row goes first; its time fills sub-item 1.
  lvwEventLog_.ListItems.Add(1, text).setSubItems(1, time);
}

void frmPlayer::AppendRow(const QString& text, const QString& time) {
  lvwEventLog_.ListItems.Add(text).setSubItems(1, time);
}

// Only vbChecked counts as on; box 0 is log to file, 1 create messages, 2 tracking disabled.
bool frmPlayer::LogToFile() const { return chkLogOptions_(0).Value() == controls::vbChecked; }
bool frmPlayer::CreateMessages() const { return chkLogOptions_(1).Value() == controls::vbChecked; }
bool frmPlayer::TrackingDisabled() const { return chkLogOptions_(2).Value() == controls::vbChecked; }

}  // namespace player
