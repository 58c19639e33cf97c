/*
 * The player window is built and torn down here, and it answers the lists and event-log
 * interfaces. The constructor registers the picture sets first and then builds controls, lists and
 * handlers. It then passes itself to each subsystem's builder or wirer in a fixed sequence and
 * finally sizes itself. The destructor removes the move panel, clears the frame's event log view
 * and removes the ticker. Most interface methods only forward to the subsystem functions with this
 * window. The event-log rows live in lvwEventLog_, and the logging switches are the three boxes of
 * chkLogOptions_.
 */
#include "player/window/frmPlayer.h"

#include <QCloseEvent>
#include <QPointer>

#include "frame/modVariables.h"
#include "frame/startup/frmLoading.h"
#include "lists/ListFileIO.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/controls/ControlArray.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/decks/Decks.h"
#include "player/favorites/Favorites.h"
#include "player/favorites/NoteEditing.h"
#include "player/library/LibraryFace.h"
#include "player/mixer/FxFace.h"
#include "player/mixer/FxPictures.h"
#include "player/mixer/MixerFace.h"
#include "player/mixer/MixerPictures.h"
#include "player/mixer/BeatLights.h"
#include "player/mixer/BpmTapSave.h"
#include "player/mixer/SongPositionSeek.h"
#include "player/organiser/MovePanel.h"
#include "player/panels/Commands.h"
#include "player/panels/DeckLoadButtons.h"
#include "player/panels/Dispatcher.h"
#include "player/panels/PanelButtons.h"
#include "player/panels/PanelLooks.h"
#include "player/songinfo/SongInfoFace.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/search/SearchFace.h"
#include "player/standby/frmStandby.h"
#include "player/stats/StatsFace.h"
#include "player/ticker/Ticker.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/ticker/TickerPictures.h"
#include "player/views/CloseAllPLWindows.h"
#include "player/views/CountLine.h"
#include "player/views/ListEvents.h"
#include "player/views/PlaylistInfoFace.h"
#include "player/views/RowPropagation.h"
#include "player/views/VisibleList.h"
#include "player/window/Face.h"
#include "player/window/Pictures.h"

namespace player {

// A frameless top-level window with no parent widget.
frmPlayer::frmPlayer() : QWidget(nullptr, Qt::FramelessWindowHint) {
  RegisterPlayerPictures();
  mixer::RegisterMixerPictures();
  ticker::RegisterTickerPictures();
  panels::RegisterPanelPictures();
  mixer::RegisterFxPictures();
  setWindowTitle(platform::AppTitle());
  BuildControls();
  songinfo::ColourTagEditor(*this);
  BuildLists();
  ConnectHandlers();
  decks::BuildDeckFace(*this);
  mixer::BuildFxFace(*this);
  CreateTimers();
  mixer::WireBeatLights(*this);
  mixer::WireSongPositionSeek(*this);
  mixer::WireBPMDigits(*this);
  autodj::WireOptions(*this);
  panels::InstallPanels(*this);
  library::BuildLibraryFace(*this);
  stats::BuildStatsFace(*this);
  mixer::InstallMixerControls(*this);
  panels::WireDeckLoadDrops(*this);
  views::BuildPlaylistInfo(*this);
  views::FollowRowCounts(*this);
  views::WireListEvents(*this);
  favorites::WireFavoriteSections(*this);
  favorites::WireNotes(*this);
  search::BuildSearchFace(*this);
  ticker::InstallTicker(*this);
  // The standby form is given this window as its main window.
  standby::frmStandby::SetMainWindow(this);
  // The face's size is kept in twips and converted to pixels here.
  resize(controls::TwipsToPixels(face::kFaceWidth), controls::TwipsToPixels(face::kFaceHeight));
  // Form_Initialize: the statistics box's click guard starts cleared.
  bLogStatsClickBusy = false;
}

// The frame's event log view is set to none, because this window is the view that serves it and is
// going away.
frmPlayer::~frmPlayer() {
  organiser::RemoveMovePanel(*this);
  frame::InstallEventLogView(nullptr);
  ticker::RemoveTicker(*this);
}

// This always throws a VbError with the no-such-control code and never returns. The reference
// return type only lets it stand where a list is expected.
controls::ListView& frmPlayer::throwNoSuchList(int index) {
  throw platform::VbError(controls::kErrNoSuchControl,
                          QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

// The desktop's close (Alt+F4, the title bar's button) is the Shutdown
// button without its question: refused while a deck plays, a slip of the
// hand must not end the set. A close that comes in a procedure's pump is
// acted on once that procedure has finished its steps.
void frmPlayer::closeEvent(QCloseEvent* event) {
  // The close is ignored, so the window stays up whatever is decided later.
  event->ignore();
  // The QPointer is null if the window is destroyed before the deferred call runs, and then
  // nothing happens.
  platform::AfterProcedureInHand([window = QPointer<frmPlayer>(this)] {
    // No power-down happens during startup or once powered down, so it never runs twice. It is
    // also skipped when a playing deck refuses it.
    if (!window || window->bStartup || window->bPoweredDown || panels::RefusePowerDownWhileMusicPlays(*window))
      return;
    ticker::PowerDownAndEnd(*window);
  });
}

// --- lists::PlayerLists ---

void frmPlayer::CloseAllPLWindows() { views::CloseAllPLWindows(*this); }

void frmPlayer::UpdatePlaylistNewRemoved(const QString& sFile) { views::UpdatePlaylistNewRemoved(*this, sFile); }

void frmPlayer::SaveFavoriteSection_v2(controls::ListView& list, const QString& sSection) {
  // The favorites folder is made under the base path before saving. For example, section "Rock" is
  // saved as favorites/Rock.lst.
  lists::MakeFolder(modVariables::sBasePath + QStringLiteral("playlists/favorites/"));
  playlists_.SavePlaylist_v2(QStringLiteral("favorites/") + sSection + QStringLiteral(".lst"), list);
}

void frmPlayer::TurnOffPlayerMessages() { ticker::TurnOffPlayerMessages(*this); }

QString frmPlayer::GetSelectedFilename() { return decks::GetSelectedFilename(*this); }

void frmPlayer::picPLMenu_Click(int Index) { panels::picPLMenu_Click(*this, Index); }

controls::ListView* frmPlayer::GetVisibleList() { return views::GetVisibleList(*this); }

void frmPlayer::SetQuestion(const QString& sQuestion, const QStringList& sSongLines) {
  ticker::SetQuestion(*this, sQuestion, sSongLines, false);
}

// The status text goes to the loading form's label, not to this window.
void frmPlayer::SetLoadStatus(const QString& text) { frame::frmLoading::Instance().lblLoadStatus->setCaption(text); }

// --- frame::EventLogView ---

int frmPlayer::RowCount() const { return lvwEventLog_.ListItems.Count(); }
void frmPlayer::Clear() { lvwEventLog_.ListItems.Clear(); }

void frmPlayer::InsertRowAtTop(const QString& text, const QString& time) {
  // Add(1, ...) inserts at position 1, the top of the 1-based list, and the time goes into the
  // first sub-item column.
  lvwEventLog_.ListItems.Add(1, text).setSubItems(1, time);
}

void frmPlayer::AppendRow(const QString& text, const QString& time) {
  // Add without a position appends after the last row.
  lvwEventLog_.ListItems.Add(text).setSubItems(1, time);
}

// A box counts as set only when fully checked. The boxes are 0 for log to file, 1 for create
// messages and 2 for tracking disabled.
bool frmPlayer::LogToFile() const { return chkLogOptions_(0).Value() == controls::vbChecked; }
bool frmPlayer::CreateMessages() const { return chkLogOptions_(1).Value() == controls::vbChecked; }
bool frmPlayer::TrackingDisabled() const { return chkLogOptions_(2).Value() == controls::vbChecked; }

}  // namespace player
