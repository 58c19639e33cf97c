// velmora-qx: the DJ player.
#include <QApplication>
#include <chrono>
#include <memory>

#include "app/PlayerStartup.h"
#include "frame/startup/frmStartup.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "player/window/frmPlayer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmora-qx"));
  QApplication::setApplicationVersion(QStringLiteral("2.0"));
  QApplication::setQuitOnLastWindowClosed(false);
  platform::SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

  // The main window is made when the start-up shows it; its load runs then.
  std::unique_ptr<player::frmPlayer> player;
  app::PlayerStartup services([&] {
    player = std::make_unique<player::frmPlayer>();
    player->Form_Load();
  });
  frame::frmStartup startup(services);
  startup.Form_Load();
  const int exitCode = app.exec();
  player.reset();
  return exitCode;
}
