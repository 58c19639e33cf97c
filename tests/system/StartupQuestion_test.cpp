// A list file the start-up cannot read asks the DJ what to do, at every
// start, on a real desktop: a key held down while the lists load (its
// repeats reach whatever window is in front) never answers the question for
// the DJ, and the file stays as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <functional>

#include "system/DjSet.h"

namespace system_test {
namespace {

void WriteText(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

TEST_F(DjSetTest, AnUnreadableListAsksEveryTimeAndAHeldKeyNeverAnswersForTheDj) {
  struct Unreadable {
    const char* what;
    QString file;  // under the profile
    std::function<void(PlayerRun&)> make;
  };
  const Unreadable lists[] = {
      {"a folder in the DJ Playlist's place", "playlists/djplaylist.vlm",
       [](PlayerRun& run) { QDir().mkpath(run.ProfilePath("playlists/djplaylist.vlm")); }},
      {"an old-form Library with a comma missing", "playlists/fullplaylist.vlm",
       [](PlayerRun& run) {
         WriteText(run.ProfilePath("config/options/settings.ini"), "[PROG SETTINGS]\r\nPLAYLISTVERSION=NULL\r\n");
         WriteText(run.ProfilePath("playlists/fullplaylist.vlm"),
                   "\"/music/a.mp3\",\"Title\"\"Artist\",\"Genre\",\"1\",\"2\"\r\n");
       }},
  };
  for (const Unreadable& list : lists) {
    SCOPED_TRACE(list.what);
    player = std::make_unique<PlayerRun>(desktop);
    list.make(*player);
    const QFileInfo before(player->ProfilePath(list.file));
    player->Start();
    ASSERT_TRUE(player->StartDJing());
    desktop.Hold("Return");
    QString question;
    const bool asked = WaitUntil([&] {
      question = desktop.Window("What do you want to do\\?");
      return !question.isEmpty() || !desktop.Window("Velmora - QX").isEmpty() || !player->Running();
    }, kPatience);
    ASSERT_TRUE(asked && !question.isEmpty()) << "the start went on without the question\n"
                                              << player->Output().toStdString();
    // The key repeats many times a second: the question is still there.
    QThread::msleep(1500);
    EXPECT_FALSE(desktop.Window("What do you want to do\\?").isEmpty()) << "the held key answered the question";
    desktop.LetGo("Return");

    // The DJ's own Enter answers it (Abort, its first button); the start
    // goes on to the main window, and the Power Down leaves the file as it
    // was.
    ASSERT_TRUE(WaitUntil([&] { return desktop.ActiveWindow() == question; }, kPatience));
    desktop.Keys({"Return"});
    ASSERT_NO_FATAL_FAILURE(ReachTheMainWindow());
    ASSERT_TRUE(PowerDown()) << player->Output().toStdString();
    const QFileInfo after(player->ProfilePath(list.file));
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.size(), before.size());
    window.clear();
  }
}

}  // namespace
}  // namespace system_test
