// The first look for sound cards in a process is what makes ALSA and JACK
// talk, so these tests run in a program of their own, as the player's start
// does: nothing they print may reach the terminal.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/sound/SoundEngine.h"
#include "support/VelmoraTest.h"

namespace sound::testing {
namespace {

// Everything written to the standard error while it exists, read by Text().
class StandardErrorCapture {
 public:
  explicit StandardErrorCapture(const QString& file) : file_(file) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  ~StandardErrorCapture() { Stop(); }
  QByteArray Text() {
    Stop();
    QFile f(file_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(capture not readable)");
  }

 private:
  void Stop() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  QString file_;
  int saved_ = -1;
};

class LibraryMessagesTest : public testing_support::VelmoraTest {};

TEST_F(LibraryMessagesTest, LookingForSoundCardsPrintsNothing) {
  // No ALSA configuration of the user's: the system's, whose cards this
  // machine may not have.
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  StandardErrorCapture capture(TempFolder() + "stderr.txt");
  SoundEngine engine;
  engine.Init(44100, 32, 0);  // the default output: a card, or the silent one
  SoundEngine::OutputDevices();
  engine.Close();
  const QByteArray printed = capture.Text();
  EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
  EXPECT_EQ(qgetenv("JACK_NO_START_SERVER"), "1") << "a JACK server is never started by the look";
}

}  // namespace
}  // namespace sound::testing
