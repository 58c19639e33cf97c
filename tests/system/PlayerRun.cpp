#include "system/PlayerRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <gtest/gtest.h>

#include "system/Waiting.h"
#include "system/XDesktop.h"

namespace system_test {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

void Tool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  ASSERT_TRUE(tool.waitForStarted(30000)) << program.toStdString() << ": " << tool.errorString().toStdString();
  ASSERT_TRUE(tool.waitForFinished(120000)) << program.toStdString();
  ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
}

}  // namespace

PlayerRun::PlayerRun(XDesktop& desktop) : desktop_(desktop) {
  // The DJ's answers of an earlier start: the sound-device window each time
  // (whatever cards the machine has), no donation question, no computer
  // shut-down with the program, and the profile "Default" started without
  // the profile window.
  Write(root_.filePath("config/velmora/globalsettings.ini"),
        "[DONATIONS]\r\nCOUNT=1\r\n[SOUND]\r\nAUTORUNSOUND=No\r\n[PROG SETTINGS]\r\nSHUTDOWNPC=False\r\n"
        "[PROFILE]\r\nAUTORUNDEFAULTPROFILE=True\r\nLOCATIONPROFILEAUTONAME=Default\r\nLOCATIONPROFILEROOT=" +
            root_.filePath("data/velmora/").toUtf8() + "\r\n");
  Write(Profile() + "config/options/settings.ini", "[PROG SETTINGS]\r\nPLAYLISTVERSION=2.0\r\n");
  QDir().mkpath(root_.filePath("home"));
  QDir().mkpath(root_.filePath("runtime"));
  QFile::setPermissions(root_.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

PlayerRun::~PlayerRun() {
  if (!Running()) return;
  process_.kill();
  process_.waitForFinished(10000);
}

QString PlayerRun::Profile() const { return root_.filePath("data/velmora/Default/"); }

QString PlayerRun::MakeSong(const QString& name, double seconds, int hertz) {
  const QString music = root_.filePath("music/");
  QDir().mkpath(music);
  const QString wav = music + name + ".wav";
  const QString song = music + name;
  Tool("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", QString::number(seconds), "sine",
               QString::number(hertz)});
  if (name.endsWith(".ogg")) Tool("oggenc", {"--quiet", "-o", song, wav});
  else Tool("lame", {"--quiet", "-b", "128", wav, song});
  QFile::remove(wav);
  return song;
}

void PlayerRun::WriteList(const QString& file, const QStringList& songs) {
  QByteArray rows;
  for (const QString& song : songs)
    rows += ("\t" + QFileInfo(song).completeBaseName() + "\tVelmora Tests\t\tTest\t" + song + "\r\n").toUtf8();
  Write(Profile() + "playlists/" + file, rows);
}

void PlayerRun::WriteConfigFile(const QString& file, const QByteArray& bytes) {
  Write(root_.filePath("config/velmora/" + file), bytes);
}

void PlayerRun::WriteProfileFile(const QString& path, const QByteArray& bytes) { Write(Profile() + path, bytes); }

QString PlayerRun::TestFolder(const QString& name) const {
  const QString folder = root_.filePath(name) + "/";
  QDir().mkpath(folder);
  return folder;
}

QString PlayerRun::ConfigPath(const QString& file) const { return root_.filePath("config/velmora/" + file); }

void PlayerRun::Start() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", desktop_.Display());
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("XDG_CONFIG_HOME", root_.filePath("config"));
  env.insert("XDG_DATA_HOME", root_.filePath("data"));
  env.insert("XDG_RUNTIME_DIR", root_.filePath("runtime"));
  env.insert("HOME", root_.filePath("home"));
  // A PC shut-down the player asks for never reaches the machine's system
  // manager: without a system bus it is refused, as a test wants it.
  env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root_.filePath("no-system-bus"));
  // As scripts/test runs every test: the desktop's libraries (D-Bus,
  // fontconfig) keep some memory to the end, which the leak check would
  // report as the player's exit code.
  if (!env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", "detect_leaks=0");
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setWorkingDirectory(VELMORA_BUILD_DIR);
  process_.start(QStringLiteral(VELMORA_BUILD_DIR "/velmora-qx"), {});
  ASSERT_TRUE(process_.waitForStarted(30000)) << process_.errorString().toStdString();
}

bool PlayerRun::StartDJing() {
  // The sound-device window comes first: its Start DJing button (in pixels
  // from the window's top left corner) until the window goes. A click
  // before the window has listed its devices may go unheard: it is repeated.
  // On a machine without a volume mixer the window first says so in a
  // message box, which bears the program's title as the main window does:
  // the DJ answers it with Enter.
  QElapsedTimer sinceClick;
  bool seen = false;
  const bool gone = WaitUntil([&] {
    const QString sound = desktop_.Window("Velmora 2004 - Configure Sound");
    if (sound.isEmpty()) return seen || !Running();
    seen = true;
    const QString titled = desktop_.Window("Velmora - QX");
    if (!titled.isEmpty()) {
      if (desktop_.ActiveWindow() == titled) desktop_.Keys({"Return"});
      return false;
    }
    if (!sinceClick.isValid() || sinceClick.elapsed() > 5000) {
      const QPoint corner = desktop_.Position(sound);
      desktop_.Click(corner.x() + 337, corner.y() + 348);
      sinceClick.start();
    }
    return false;
  }, 180);
  EXPECT_TRUE(gone && Running()) << "the sound-device window did not give way to the lists' load\n"
                                 << Output().toStdString();
  startedDJing_ = gone && Running();
  return startedDJing_;
}

QString PlayerRun::MainWindow() {
  if (!window_.isEmpty()) return window_;
  if (!startedDJing_ && !StartDJing()) return {};
  const bool shown = WaitUntil([&] {
    window_ = desktop_.Window("Velmora - QX");
    if (!window_.isEmpty()) return desktop_.ActiveWindow() == window_;
    return !Running();
  }, 180);
  EXPECT_TRUE(shown && Running()) << "the main window did not show and take the keyboard\n" << Output().toStdString();
  return window_;
}

QStringList PlayerRun::Events() const {
  QStringList texts;
  // One file a day: a run across midnight writes two.
  const QDir folder(Profile() + "logs/events/vlm");
  for (const QFileInfo& file : folder.entryInfoList({"*.log"}, QDir::Files, QDir::Time | QDir::Reversed)) {
    QFile f(file.filePath());
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
      texts.push_back(line.section("\t\tEvent:", 1));
  }
  return texts;
}

qsizetype PlayerRun::Logged(const QString& start) const {
  const QStringList events = Events();
  return std::count_if(events.begin(), events.end(), [&](const QString& e) { return e.startsWith(start); });
}

bool PlayerRun::WaitForEvents(const QString& start, qsizetype count, double seconds) const {
  return WaitUntil([&] { return Logged(start) >= count; }, seconds);
}

bool PlayerRun::WaitForExit(double seconds) {
  return WaitUntil([&] { return process_.waitForFinished(100) || !Running(); }, seconds);
}

void PlayerRun::Kill() {
  process_.kill();
  process_.waitForFinished(30000);
  window_.clear();
  startedDJing_ = false;
}

QString PlayerRun::Output() { return QString::fromLocal8Bit(process_.readAll()); }

QByteArray PlayerRun::ProfileFile(const QString& path) const {
  QFile f(Profile() + path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<QStringList> PlayerRun::ListRows(const QString& path) const {
  std::vector<QStringList> rows;
  for (const QString& line : QString::fromUtf8(ProfileFile(path)).split("\r\n", Qt::SkipEmptyParts))
    rows.push_back(line.split('\t'));
  return rows;
}

}  // namespace system_test
