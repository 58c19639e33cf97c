/*
 * Prepares a main window over a fresh "Default" profile and tears it down again. SetUp fixes the
 * profile globals, makes the profile's folders, logs errors with JUSTLOG, turns the end-of-load
 * pause into a no-op and swaps in a companion starter that only records each start, then creates
 * the loading form. Window makes the window lazily, Load runs its Form_Load and may strip random
 * help rows from the ticker queue, and TearDown destroys the window before it unloads the loading
 * form. Two free helpers stop the window's timers and restart the three sound engines on manual
 * output.
 */
#include "player/support/PlayerFixture.h"

#include "player/ticker/TickerDisplay.h"

#include <QCoreApplication>
#include <QDir>

#include "audio/Engines.h"
#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Folders.h"
#include "platform/Timer.h"
#include "platform/sound/Fsound.h"
#include "player/lifecycle/Companions.h"
#include "player/window/Pause.h"

namespace player_test {

void PlayerTest::SetUp() {
  VelmoraTest::SetUp();
  QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
  modVariables::sProfileName = QStringLiteral("Default");
  // sBasePath ends in "/", so Profile(path) is a plain concatenation such as
  // ".../Default/config/options".
  modVariables::sBasePath = platform::DataFolder() + QStringLiteral("Default/");
  QDir().mkpath(Profile(QStringLiteral("config/options")));
  QDir().mkpath(Profile(QStringLiteral("playlists")));
  QDir().mkpath(Profile(QStringLiteral("logs/events/vlm")));
  modVariables::sPlaylistVersion = QStringLiteral("2.0");
  modVariables::bConvertPlaylists = false;
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = QStringLiteral("JUSTLOG");
  player::setPause([](int) {});
  // Each start records the program, the number of "\r\n"-ended lines buffered in sStartupEvents so
  // far, and both refresh statuses as they are at that moment. The lambda returns companionsStart,
  // so a test can make every start fail.
  player::companions::setStarter([this](const QString& program) {
    // The number of events so far: buffered lines during the load.
    starts.push_back({program, modVariables::sStartupEvents.count(QStringLiteral("\r\n")),
                      ReadRefresh(QStringLiteral("WATCHFLDR")), ReadRefresh(QStringLiteral("REFRESH"))});
    return companionsStart;
  });
  // Created here and unloaded in TearDown, after the window is gone.
  frame::frmLoading::Instance();
}

void PlayerTest::TearDown() {
  // The window is destroyed first, before the loading form and the base fixture's teardown.
  window_.reset();
  frame::frmLoading::Unload();
  VelmoraTest::TearDown();
}

player::frmPlayer& PlayerTest::Window() {
  // Created on first call; the same window is returned until TearDown resets it.
  if (!window_) window_ = std::make_unique<player::frmPlayer>();
  return *window_;
}

player::frmPlayer& PlayerTest::Load() {
  Window().Form_Load();
  // An idle ticker would queue help texts between the rows a test queues;
  // one drawn while the load let events run goes again.
  if (!randomHelp) {
    player::frmPlayer& frm = Window();
    frm.lvwRandomMessages.ListItems.Clear();
    controls::ListView& queue = frm.lvwMessages;
    auto isHelp = [&](int row) { return queue.ListItems(row).SubItems(1).startsWith(QStringLiteral("Velmora - Random Help:")); };
    // A help text in row 1 is the one currently shown, so the ticker's messages are turned off
    // before the queue is trimmed.
    if (queue.ListItems.Count() > 0 && isHelp(1)) player::ticker::TurnOffPlayerMessages(frm);
    // Walks from the last row upwards, so removing a row never shifts a row that is still to be
    // checked.
    for (int row = queue.ListItems.Count(); row >= 1; --row)
      if (isHelp(row)) queue.ListItems.Remove(row);
    // Renumbers the rows that remain, so their numbers run from 1 again without gaps.
    frm.Playlists().ReNumberList(queue);
  }
  return Window();
}

QString PlayerTest::Profile(const QString& path) const { return modVariables::sBasePath + path; }

QStringList PlayerTest::Events() {
  QStringList events;
  controls::ListView& log = Window().lvwEventLog(2);
  // Row 1 of the event log is the newest entry, so reading from the last row up gives oldest
  // first.
  for (int i = log.ListItems.Count(); i >= 1; --i) events.push_back(log.ListItems(i).Text());
  return events;
}

void HoldTheTicks(player::frmPlayer& frm) {
  for (platform::Timer* timer : {&frm.TimerSpectrum, &frm.TimerScrollTitles, &frm.TimerMessages, &frm.TimerMP3s,
                                 &frm.TimerOneSecond, frm.findChild<platform::Timer*>(QStringLiteral("TimerAutoDJ"))})
    timer->setEnabled(false);
}

bool EnginesOnManualOutput() {
  for (sound::SoundEngine* engine : {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()}) {
    // Each engine is closed, switched to manual output and initialised again at 44100 Hz with 32
    // channels. The first engine that fails ends the loop, and any engines after it are left as
    // they were.
    engine->Close();
    if (!engine->SetOutput(sound::SoundEngine::Output::Manual) ||
        !engine->Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX))
      return false;
  }
  return true;
}

}  // namespace player_test
