// velmora-qx: the DJ player.
#include <QApplication>
#include <QWidget>
#include <chrono>

#include "app/PlayerStartup.h"
#include "frame/startup/frmStartup.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmora-qx"));
  QApplication::setApplicationVersion(QStringLiteral("2.0"));
  QApplication::setQuitOnLastWindowClosed(false);
  platform::SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

  QWidget player;
  player.setWindowTitle(platform::AppTitle());
  player.resize(1024, 768);
  app::PlayerStartup services([&] { player.show(); });
  frame::frmStartup startup(services);
  startup.Form_Load();
  return app.exec();
}
