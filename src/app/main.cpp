// velmora-qx: the DJ player.
#include <chrono>
#include <memory>

#include "app/PlayerStartup.h"
#include "app/QtMessages.h"
#include "frame/startup/frmStartup.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/EndSignals.h"
#include "platform/LostDisplay.h"
#include "platform/Random.h"
#include "player/lifecycle/EndSignal.h"
#include "player/lifecycle/LostDisplay.h"
#include "player/window/frmPlayer.h"

int main(int argc, char** argv) {
  app::RouteQtSessionWarnings();
  platform::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmora-qx"));
  QApplication::setApplicationVersion(QStringLiteral("2.0"));
  QApplication::setQuitOnLastWindowClosed(false);
  platform::SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

  // The main window is made when the start-up shows it; its load runs then.
  std::unique_ptr<player::frmPlayer> player;
  // Logout or kill: the main window powers down and saves every list. Before
  // the window exists nothing of the DJ's is held that its files lack, so the
  // program ends at once.
  platform::EndSignals endSignals([&] {
    if (!player) platform::dialogs().EndProgram(0);
    player::OnEndSignal(*player);
  });
  // The X server gone: the same power-down, headless, and the program ends.
  platform::setLostDisplayEnd([&] { player::PowerDownOnLostDisplay(player.get()); });
  app::PlayerStartup services([&] {
    player = std::make_unique<player::frmPlayer>();
    player->Form_Load();
    // The power-down put off while the load ran; it ends the program.
    player::PowerDownPutOffByTheLoad(*player);
  });
  frame::frmStartup startup(services);
  startup.Form_Load();
  const int exitCode = app.exec();
  player.reset();
  return exitCode;
}
