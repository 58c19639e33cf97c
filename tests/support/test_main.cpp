// The main of every test program: the program's application object on Qt's offscreen platform
// with one 1024x768 screen, then GoogleTest.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Application.h"

namespace {

// The offscreen platform reads its screens from a small JSON file.
QByteArray offscreenPlatform() {
  const QString path = QDir::tempPath() + "/velmora-offscreen-1024x768.json";
  QFile f(path);
  if (!f.exists() && f.open(QIODevice::WriteOnly)) {
    f.write(R"({"screens":[{"name":"screen","x":0,"y":0,"width":1024,"height":768,)"
            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  }
  return "offscreen:configfile=" + path.toUtf8();
}

// Qt wants a private runtime folder (XDG_RUNTIME_DIR, as a desktop session
// sets it) and warns on every start without one. A CI shell has none: the
// tests, and the programs they start, get one of their own user's.
void giveRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const QString path = QDir::tempPath() + QStringLiteral("/velmora-test-runtime-%1").arg(::getuid());
  QDir().mkpath(path);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", offscreenPlatform());
  qputenv("QT_QPA_FONTDIR", "/usr/share/fonts");
  giveRuntimeFolder();
  platform::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
