// Form_Load: the empty window turned into a working player, with the
// loading window in front reporting each stage and ten progress steps.
// bStartup holds the window's timers idle from the first step until the
// lists are in and the loading window is gone.
#include "frame/ErrorReporter.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "frame/utilities/modProgressBar.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/keys/KeyboardHook.h"
#include "player/organiser/MoveSongOrganizers.h"
#include "player/songs/GenreList.h"
#include "player/ticker/Ticker.h"
#include "player/ticker/TickerDisplay.h"
#include "player/lifecycle/Companions.h"
#include "player/lifecycle/Load.h"
#include "player/window/ScreenSaver.h"
#include "player/window/frmPlayer.h"

namespace player {

namespace load {

void Status(const QString& text) {
  frame::frmLoading::Instance().lblLoadStatus->setCaption(text);
  platform::DoEvents();
}

void Progress(int step) {
  modProgressBar::DrawProgressBar(frame::frmLoading::Instance().picLoadProg(0), 0, 10, step, false, 0xFFFFFF,
                                  0xFF0000, 0xFFFF80, 2, false);
  platform::DoEvents();
}

void SettingsStage(frmPlayer& frm, frame::Trap& t) {
  t.step([&] {
    frm.bStartup = true;
    frm.sngLoadStartTime = platform::clock().Monotonic();
  });
  t.step([&] { frm.TurnOffPlayerMessages(); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Player Init")); });
  t.step([] { EnableScreenSaver(false); });
  ReadPlayerOptions(frm, t);
  t.step([&] { frm.sngLogErrorsRemindTime = platform::clock().Monotonic(); });
  ShowVersionAndProfile(frm, t);
  ReadSpectrumFall(frm, t);
  t.step([&] { frm.iBPMTapLenNum = 1; });
  if (!modVariables::bConvertPlaylists) companions::StartCompanions(frm, t);
  t.step([] { Status(QStringLiteral("Loading Genre Listings...")); });
  t.step([&] { modAutoSizeListView::LoadGenreList(frm); });
  t.step([] { Progress(1); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Load move song organizer variables")); });
  t.step([&] { organiser::LoadMoveSongOrganizers(frm); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading messages")); });
  t.step([] { Status(QStringLiteral("Loading Messages...")); });
  t.step([&] { ticker::LoadRandomMessageList(frm); });
  t.step([&] { modWinHook::InstallKeyboardHook(frm); });
  ReadAutoDJSettings(frm, t);
  // The idle ticker, reset whole rather than by its two flags alone: a
  // message the settings put up (the play-stats note of the Auto-DJ
  // options) would otherwise be left standing half-way in the ticker, no
  // longer scrolling, until the next message took its place.
  t.step([&] { ticker::TurnOffPlayerMessages(frm); });
  t.step([&] { frm.sngJogStepTime = platform::clock().Monotonic(); });
}

}  // namespace load

void frmPlayer::Form_Load() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("Form_Load")};
  load::SettingsStage(*this, t);
  load::InterfaceStage(*this, t);
  load::ListStage(*this, t);
  load::FinalStage(*this, t);
}

}  // namespace player
