// The screen saver is kept off through the desktop's inhibit while the
// player runs: a session bus of the test's own with a stand-in desktop
// service. This program's first use of the session bus comes after the bus
// is up, so the bus Qt connects to is ours.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>
#include <atomic>

#include "player/support/PlayerFixture.h"
#include "player/window/ScreenSaver.h"
#include "frame/modVariables.h"

namespace player_test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// The desktop's screen saver: counts the inhibits and their releases.
class FakeScreenSaver final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override {
    return QStringLiteral(
        "<interface name=\"org.freedesktop.ScreenSaver\">"
        "<method name=\"Inhibit\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
        "<arg type=\"u\" direction=\"out\"/></method>"
        "<method name=\"UnInhibit\"><arg type=\"u\" direction=\"in\"/></method></interface>");
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != kService) return false;
    if (message.member() == u"Inhibit") {
      ++inhibits;
      return connection.send(message.createReply(QVariant::fromValue(kCookie)));
    }
    if (message.member() == u"UnInhibit") {
      ++releases;
      released = message.arguments().value(0).toUInt();
      return connection.send(message.createReply());
    }
    return false;
  }
  static constexpr uint kCookie = 4711;
  std::atomic<int> inhibits{0}, releases{0};
  std::atomic<uint> released{0};
};

class ScreenSaverTest : public PlayerTest {
 protected:
  static void SetUpTestSuite() {
    bus_ = new QProcess;
    bus_->start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!bus_->waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(bus_->readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
  }
  static void TearDownTestSuite() {
    bus_->terminate();
    bus_->waitForFinished(2000);
    delete bus_;
  }
  void SetUp() override {
    if (address_.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    PlayerTest::SetUp();
  }
  void TearDown() override {
    if (address_.isEmpty()) return;
    if (desktop_) {
      QDBusConnection desktop(QStringLiteral("desktop"));
      desktop.unregisterObject(kPath);
      desktop.unregisterService(kService);
      QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
      worker_.quit();
      worker_.wait();
    }
    PlayerTest::TearDown();
  }
  // The desktop's screen saver comes up on the bus, answering from a thread
  // of its own as a desktop's would from its own process.
  FakeScreenSaver& Desktop() {
    worker_.start();
    fake_.moveToThread(&worker_);
    QDBusConnection desktop = QDBusConnection::connectToBus(address_, QStringLiteral("desktop"));
    EXPECT_TRUE(desktop.registerVirtualObject(kPath, &fake_));
    EXPECT_TRUE(desktop.registerService(kService));
    desktop_ = true;
    return fake_;
  }

  static inline QProcess* bus_ = nullptr;
  static inline QString address_;
  QThread worker_;
  FakeScreenSaver fake_;
  bool desktop_ = false;
};

TEST_F(ScreenSaverTest, TheLoadInhibitsItAndThePowerDownLetsItGo) {
  FakeScreenSaver& desktop = Desktop();
  player::frmPlayer& frm = Load();
  EXPECT_EQ(desktop.inhibits, 1);
  EXPECT_FALSE(player::ScreenSaverEnabled());
  frm.PowerDownVelmora();
  EXPECT_EQ(desktop.releases, 1);
  EXPECT_EQ(desktop.released, FakeScreenSaver::kCookie);
  EXPECT_TRUE(player::ScreenSaverEnabled());
  // A second run of the same program asks again.
  EXPECT_TRUE(player::EnableScreenSaver(false));
  EXPECT_TRUE(player::EnableScreenSaver(false));  // held already: one inhibit
  EXPECT_EQ(desktop.inhibits, 2);
  EXPECT_TRUE(player::EnableScreenSaver(true));
  EXPECT_EQ(desktop.releases, 2);
}

TEST_F(ScreenSaverTest, WithoutADesktopScreenSaverNothingIsAskedAndNothingFails) {
  player::frmPlayer& frm = Load();
  EXPECT_FALSE(player::ScreenSaverEnabled());  // what the player asked for
  EXPECT_FALSE(player::DesktopScreenSaverSwitch(false));
  frm.PowerDownVelmora();
  EXPECT_TRUE(player::ScreenSaverEnabled());
  EXPECT_TRUE(modVariables::sErrorText.isEmpty()) << modVariables::sErrorText.toStdString();
}

}  // namespace
}  // namespace player_test
