/*
 * Runs a private X desktop for system tests: an Xvfb server, the openbox window manager on it, and
 * short-lived X tools that press keys, click and query windows. StartServer must succeed first,
 * because it sets display_ and every tool and the window manager get that value as DISPLAY. Every
 * tool goes through Run, so a tool that cannot start or does not finish marks the test failed but
 * still hands back whatever it printed. Window ids from different tools are turned into decimal
 * strings by Id, so they can be compared directly.
 */
#include "system/XDesktop.h"

#include <QPoint>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "system/Waiting.h"

namespace system_test {
namespace {

// Window ids as numbers, whichever base a tool printed them in.
QString Id(const QString& text) {
  bool ok = false;
  // Base 0 reads both the hex ids xprop prints and the decimal ids xdotool prints, e.g.
  // "0x1a00007" and "27262983" both become "27262983"; blank or unparsable text gives "".
  const qulonglong id = text.trimmed().toULongLong(&ok, 0);
  return ok ? QString::number(id) : QString();
}

}  // namespace

// The window manager is stopped before the server; a process that was never started or has already
// ended is skipped, and one that ignores terminate for ten seconds is killed.
XDesktop::~XDesktop() {
  for (QProcess* p : {windowManager_.get(), server_.get()}) {
    if (!p || p->state() == QProcess::NotRunning) continue;
    p->terminate();
    if (!p->waitForFinished(10000)) p->kill();
    p->waitForFinished(5000);
  }
}

bool XDesktop::StartServer(QString& why) {
  server_ = std::make_unique<QProcess>();
  // The server picks a free display itself and prints its number once it
  // takes connections: no guessing, whatever else runs on the machine.
  server_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(Width()).arg(Height()),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  // A false return with a reason lets the caller skip the test when Xvfb cannot be launched at
  // all.
  if (!server_->waitForStarted(30000)) {
    why = QStringLiteral("Xvfb cannot start: ") + server_->errorString();
    return false;
  }
  QByteArray printed;
  // Output is gathered until a newline arrives or Xvfb exits, for up to 60 s; the wait's own
  // result is not needed because empty output is checked just below.
  WaitUntil([&] {
    server_->waitForReadyRead(200);
    printed += server_->readAllStandardOutput();
    return printed.contains('\n') || server_->state() == QProcess::NotRunning;
  }, 60);
  // E.g. printed "99\n" gives the display ":99".
  const QString number = QString::fromLatin1(printed).trimmed();
  // Xvfb ended or timed out before printing a number, so its error output serves as the reason.
  if (number.isEmpty()) {
    why = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(server_->readAllStandardError()).trimmed();
    return false;
  }
  display_ = QStringLiteral(":") + number;
  return true;
}

void XDesktop::StartWindowManager() {
  windowManager_ = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  windowManager_->setProcessEnvironment(env);
  windowManager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  ASSERT_TRUE(windowManager_->waitForStarted(30000)) << "openbox: " << windowManager_->errorString().toStdString();
  // A window manager announces itself on the root window.
  ASSERT_TRUE(WaitUntil([&] {
    return Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QStringLiteral("window id"));
  }, 60)) << "openbox did not take the desktop";
}

// Needs a prior successful StartServer, since server_ is used without a null check; after this,
// tools run with an empty DISPLAY.
void XDesktop::StopServer() {
  server_->terminate();
  ASSERT_TRUE(server_->waitForFinished(30000)) << "Xvfb did not end";
  display_.clear();
}

void XDesktop::Keys(const QStringList& keys) {
  Run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
}

void XDesktop::Chord(const QString& modifier, const QString& key) { Taps(modifier, key, 1, 0); }

// Taps("ctrl", "Right", 3, 0.5) builds: keydown ctrl, key Right, sleep 0.5, key Right, sleep 0.5,
// key Right, keyup ctrl; a count of 0 only presses and releases the modifier.
void XDesktop::Taps(const QString& modifier, const QString& key, int count, double seconds) {
  QStringList chain{QStringLiteral("keydown"), modifier};
  for (int tap = 0; tap < count; ++tap) {
    if (tap > 0) chain << QStringLiteral("sleep") << QString::number(seconds);
    chain << QStringLiteral("key") << key;
  }
  chain << QStringLiteral("keyup") << modifier;
  Run(QStringLiteral("xdotool"), chain);
}

void XDesktop::Hold(const QString& key) { Run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key}); }

void XDesktop::LetGo(const QString& key) { Run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key}); }

void XDesktop::Click(int x, int y) {
  // --sync makes xdotool wait until the pointer has arrived before it clicks.
  Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                                  QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

QString XDesktop::Window(const QString& title) {
  const QString found = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
  return Id(found.section(QLatin1Char('\n'), 0, 0));
}

QString XDesktop::PopUp(const QString& program) {
  const QString found = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--class"), QLatin1Char('^') + program + QLatin1Char('$')});
  for (const QString& window : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window.trimmed()});
    // Only an override-redirect window, which the window manager does not manage, counts as a
    // pop-up.
    if (info.contains(QStringLiteral("Override Redirect State: yes"))) return Id(window);
  }
  return {};
}

QRect XDesktop::Geometry(const QString& window) {
  const QString shell = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
  const auto value = [&](const char* name) {
    // A field missing from the output gives 0.
    return QRegularExpression(QStringLiteral("%1=(-?\\d+)").arg(QLatin1String(name))).match(shell).captured(1).toInt();
  };
  return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

QString XDesktop::ActiveWindow() {
  return Id(Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}));
}

QStringList XDesktop::Stacking() {
  const QString text = Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  QStringList ids;
  // The ids follow the '#' separated by commas; without a '#' in the output the list is empty.
  for (const QString& part : text.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
    ids.push_back(Id(part));
  return ids;
}

void XDesktop::Screenshot(const QString& path) {
  Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
}

QString XDesktop::Run(const QString& program, const QStringList& arguments) {
  QProcess tool;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  tool.setProcessEnvironment(env);
  tool.start(program, arguments);
  const bool ran = tool.waitForStarted(30000) && tool.waitForFinished(60000);
  // EXPECT rather than ASSERT, so the caller still gets the output and the test goes on, marked
  // failed.
  EXPECT_TRUE(ran) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                   << tool.errorString().toStdString();
  return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

}  // namespace system_test
