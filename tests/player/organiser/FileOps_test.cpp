// Moving and copying one song file: a copy cut short, by a full disk or by
// the player killed mid-copy, never leaves part of a song at the song's name,
// the temporary copy it leaves is removed by a later copy into that folder,
// and a file standing at the target is never replaced.
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>

#include "frame/ReplaceFile.h"
#include "player/organiser/FileOps.h"
#include "support/FileSizeLimit.h"
#include "support/VelmoraTest.h"

namespace player_test {
namespace {

using player::organiser::CopyFile;
using player::organiser::MoveFile;
using testing_support::FileSizeLimit;

class FileOpsTest : public testing_support::VelmoraTest {
 protected:
  // A song of 3 MiB, bigger than the copy's chunk, each byte telling its place.
  QString Song(const QString& path) {
    QByteArray bytes(3 << 20, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 + i / 4096);
    return WriteFile(path, bytes);
  }
  static QStringList Hidden(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression("^\\."));
  }
  static void Age(const QString& path) {
    namespace fs = std::filesystem;
    fs::last_write_time(fs::path(QFile::encodeName(path).toStdString()),
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  // `copy` run in a child process that the file-size limit kills with
  // SIGXFSZ at `bytes` written, as a kill -9 would end the player: no
  // clean-up of any kind runs.
  static void KilledAt(rlim_t bytes, const std::function<void()>& copy) {
    EXPECT_EXIT(
        {
          const FileSizeLimit limit(bytes, FileSizeLimit::Signal::LeftToTheProgram);
          copy();
          std::exit(0);
        },
        testing::KilledBySignal(SIGXFSZ), "");
  }
  // A folder on a file system of its own (memory), for moves that copy.
  // Empty where the machine has none.
  static QString OtherFileSystem(const QString& than, QTemporaryDir& dir) {
    struct stat here {}, there {};
    if (!dir.isValid() || ::stat(QFile::encodeName(than).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(dir.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
      return {};
    return dir.path() + "/";
  }
};

TEST_F(FileOpsTest, ACopyCutShortLeavesNothingAtTheSongsName) {
  const QString source = Song("songs/a.mp3");
  const QByteArray bytes = ReadFile(source);
  const QString burn = TempFolder() + "Burn/";
  QDir().mkpath(burn);
  {
    const FileSizeLimit fullDisk(1 << 20);
    EXPECT_FALSE(CopyFile(source, burn + "a.mp3"));
  }
  EXPECT_TRUE(QDir(burn).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

  KilledAt(1 << 20, [&] { CopyFile(source, burn + "a.mp3"); });
  EXPECT_FALSE(QFileInfo::exists(burn + "a.mp3"));
  const QStringList left = Hidden(burn);
  ASSERT_EQ(left.size(), 1);
  EXPECT_TRUE(frame::IsSaveCopyName(left[0])) << left[0].toStdString();
  EXPECT_EQ(QFileInfo(burn + left[0]).size(), 1 << 20);

  // A copy of a minute ago may still be running in another player: it
  // stays. An older one goes at the next copy into the folder.
  EXPECT_TRUE(CopyFile(source, burn + "b.mp3"));
  EXPECT_EQ(Hidden(burn), left);
  Age(burn + left[0]);
  EXPECT_TRUE(CopyFile(source, burn + "c.mp3"));
  EXPECT_EQ(Hidden(burn), QStringList{});
  EXPECT_EQ(ReadFile(burn + "c.mp3"), bytes);
  EXPECT_EQ(ReadFile(source), bytes);
}

// A 400 MB song moved to a folder on another file system, the player
// killed in the middle: the target held part of the song and the next run
// refused to move it there, "a file stands at its name".
TEST_F(FileOpsTest, AMoveToAnotherFileSystemKilledMidCopyLeavesTheSongWhereItWas) {
  QTemporaryDir memory("/dev/shm/velmora-test-XXXXXX");
  const QString music = OtherFileSystem(TempFolder(), memory);
  if (music.isEmpty()) GTEST_SKIP() << "no second file system at /dev/shm";
  const QString source = Song("watch/a.mp3");
  const QByteArray bytes = ReadFile(source);

  KilledAt(1 << 20, [&] { MoveFile(source, music + "a.mp3"); });
  EXPECT_FALSE(QFileInfo::exists(music + "a.mp3"));
  EXPECT_EQ(ReadFile(source), bytes);
  ASSERT_EQ(Hidden(music).size(), 1);

  Age(music + Hidden(music)[0]);
  EXPECT_TRUE(MoveFile(source, music + "a.mp3"));
  EXPECT_EQ(ReadFile(music + "a.mp3"), bytes);
  EXPECT_FALSE(QFileInfo::exists(source));
  EXPECT_EQ(Hidden(music), QStringList{});
}

// A moved song keeps its date and its permission bits, as mv keeps them:
// across file systems too, where the song at its new name is a new file
// (the hidden copy), which took the move's time and the umask's mode.
TEST_F(FileOpsTest, AMovedSongKeepsItsDateAndMode) {
  QTemporaryDir memory("/dev/shm/velmora-test-XXXXXX");
  const QString other = OtherFileSystem(TempFolder(), memory);
  const mode_t umask = ::umask(022);  // new files 0644
  const timespec played = {981173045, 0}, added = {949000000, 0};  // 2001, 2000
  struct Case {
    const char* name;
    QString folder;
  };
  const Case cases[] = {{"same file system", TempFolder() + "music/"}, {"another file system", other}};
  for (const Case& c : cases) {
    if (c.folder.isEmpty()) continue;  // no second file system here
    SCOPED_TRACE(c.name);
    QDir().mkpath(c.folder);
    const QString source = Song("watch/a.mp3");
    ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const timespec times[2] = {played, added};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
    const QString target = c.folder + "a.mp3";
    ASSERT_TRUE(MoveFile(source, target));
    struct stat moved {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &moved), 0);
    EXPECT_EQ(moved.st_mode & 07777, 0640u);
    EXPECT_EQ(moved.st_mtim.tv_sec, added.tv_sec);
    EXPECT_EQ(moved.st_atim.tv_sec, played.tv_sec);
    EXPECT_EQ(Hidden(c.folder), QStringList{});
  }
  ::umask(umask);
}

TEST_F(FileOpsTest, AFileStandingAtTheTargetIsNeverReplaced) {
  QTemporaryDir memory("/dev/shm/velmora-test-XXXXXX");
  const QString other = OtherFileSystem(TempFolder(), memory);
  struct Case {
    const char* name;
    bool (*operation)(const QString&, const QString&);
    QString folder;
  };
  const Case cases[] = {
      {"move", MoveFile, TempFolder() + "music/"},
      {"move to another file system", MoveFile, other},
      {"copy", CopyFile, TempFolder() + "music/"},
  };
  for (const Case& c : cases) {
    if (c.folder.isEmpty()) continue;  // no second file system here
    SCOPED_TRACE(c.name);
    const QString source = WriteFile("watch/a.mp3", "the song");
    const QString taken = WriteFile(c.folder + "taken.mp3", "the DJ's own");
    EXPECT_FALSE(c.operation(source, taken));
    EXPECT_EQ(ReadFile(taken), "the DJ's own");
    // A link to nowhere at the target would make the song wherever it points.
    const QString link = c.folder + "link.mp3";
    ASSERT_TRUE(QFile::link(TempFolder() + "nowhere.mp3", link));
    EXPECT_FALSE(c.operation(source, link));
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "nowhere.mp3"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(source), "the song");
    EXPECT_EQ(Hidden(c.folder), QStringList{});
    QFile::remove(taken);
    QFile::remove(link);
  }
}

}  // namespace
}  // namespace player_test
