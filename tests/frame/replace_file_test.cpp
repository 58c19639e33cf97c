// Replacing a file whole, as every save of the programs does: a failed save
// keeps the old file, a link stays a link, and the temporary copies have one
// name that only they have, so that the copies a killed save leaves are
// removed at the next start and a DJ's own copies never are.
#include "frame/ReplaceFile.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <filesystem>

#include "platform/VbError.h"
#include "support/FileSizeLimit.h"
#include "support/VelmoraTest.h"

namespace frame {
namespace {

using ReplaceFileTest = testing_support::VelmoraTest;

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A full disk used to be found only when the buffered bytes were written at
// the commit, after the old file was gone: a list under 16 KB came out
// empty or cut short, and the save said it had worked.
TEST_F(ReplaceFileTest, ASaveThatMeetsAFullDiskKeepsTheOldFileAndFails) {
  const QString path = WriteFile("list.vlm", "1\tOld\tA\tt\tg\t/m/old.mp3\r\n");
  const QByteArray old = ReadFile(path);
  for (const int size : {200, 20000, 300000}) {
    const QByteArray bytes(size, 'x');
    int number = 0;
    {
      const testing_support::FileSizeLimit limit(100);
      try {
        ReplaceFile(path, bytes);
      } catch (const platform::VbError& error) {
        number = error.Number;
      }
    }
    EXPECT_EQ(number, platform::vbErrDiskFull) << size;
    EXPECT_EQ(ReadFile(path), old) << size;
    EXPECT_EQ(FilesIn(TempFolder()), QStringList{"list.vlm"}) << size;  // no temporary copy left
  }
  // With room again the same save goes through, and again over its own result.
  for (int pass = 0; pass < 2; ++pass) {
    const QByteArray bytes(20000 + pass, 'y');
    ReplaceFile(path, bytes);
    EXPECT_EQ(ReadFile(path), bytes);
  }
  EXPECT_EQ(FilesIn(TempFolder()), QStringList{"list.vlm"});
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsPermissionsAndAReadOnlyOneIsNotReplaced) {
  const QString path = WriteFile("list.vlm", "old");
  ::chmod(QFile::encodeName(path).constData(), 0640);
  ReplaceFile(path, "new");
  struct stat replaced {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &replaced), 0);
  EXPECT_EQ(replaced.st_mode & 07777, 0640u);
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  EXPECT_THROW(ReplaceFile(path, "newer"), platform::VbError);
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_THROW(ReplaceFile(TempFolder() + "missing/list.vlm", "x"), platform::VbError);
}

// A list kept elsewhere and linked into the profile used to be replaced by a
// plain file at the first save: the link was gone and the list it named
// went stale.
TEST_F(ReplaceFileTest, AFileReachedThroughLinksIsReplacedWhereItIs) {
  const QString target = WriteFile("elsewhere/lists/fullplaylist.vlm", "old");
  QDir().mkpath(TempFolder() + "profile");
  const struct {
    const char* link;
    QString pointsTo;
  } links[] = {
      {"profile/absolute.vlm", target},
      {"profile/relative.vlm", "../elsewhere/lists/fullplaylist.vlm"},
      {"profile/twice.vlm", "relative.vlm"},  // a link to a link
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.link);
    const QString path = TempFolder() + link.link;
    ASSERT_EQ(::symlink(QFile::encodeName(link.pointsTo).constData(), QFile::encodeName(path).constData()), 0);
    const QByteArray bytes = QByteArray("saved through ") + link.link;
    ReplaceFile(path, bytes);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_TRUE(QDir(TempFolder() + "profile").entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks).isEmpty())
        << "no file of its own beside the link";
  }
  // A link to nowhere makes the file it names.
  const QString dangling = TempFolder() + "profile/new.vlm";
  ASSERT_EQ(::symlink("../elsewhere/lists/new.vlm", QFile::encodeName(dangling).constData()), 0);
  ReplaceFile(dangling, "first");
  EXPECT_TRUE(QFileInfo(dangling).isSymLink());
  EXPECT_EQ(ReadFile(TempFolder() + "elsewhere/lists/new.vlm"), "first");
  // A loop of links is refused, and nothing is made.
  const QString loop = TempFolder() + "profile/loop.vlm";
  ASSERT_EQ(::symlink("loop.vlm", QFile::encodeName(loop).constData()), 0);
  EXPECT_THROW(ReplaceFile(loop, "x"), platform::VbError);
  EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

// A new file (a song copied into a folder) never takes the place of one
// that came to stand at its name while it was written, a link included.
TEST_F(ReplaceFileTest, ANewFileNeverTakesThePlaceOfAnother) {
  const QString path = TempFolder() + "song.mp3";
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link to nowhere" : "a file");
    FileReplacement file(path, FileReplacement::Existing::Refuse);
    file.Write("the copy");
    if (link) ASSERT_TRUE(QFile::link(TempFolder() + "nowhere.mp3", path));
    else WriteFile(path, "the DJ's own");
    int number = 0;
    try {
      file.Commit();
    } catch (const platform::VbError& error) {
      number = error.Number;
    }
    EXPECT_EQ(number, platform::vbErrFileExists);
    EXPECT_EQ(QFileInfo(path).isSymLink(), link);
    if (!link) EXPECT_EQ(ReadFile(path), "the DJ's own");
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "nowhere.mp3"));
    QFile::remove(path);
  }
  FileReplacement file(path, FileReplacement::Existing::Refuse);
  file.Write("the copy");
  file.Commit();
  EXPECT_EQ(ReadFile(path), "the copy");
  EXPECT_EQ(FilesIn(TempFolder()), QStringList{"song.mp3"});
}

TEST_F(ReplaceFileTest, TheTemporaryCopyHasTheOneNameOfACopy) {
  const QString path = WriteFile("requests.vlm", "old");
  FileReplacement file(path);
  file.Write("new");
  const QStringList during = FilesIn(TempFolder());
  ASSERT_EQ(during.size(), 2);
  const QString copy = during.filter(".velmora-save-").value(0);
  EXPECT_TRUE(copy.startsWith(".requests.vlm.velmora-save-")) << copy.toStdString();
  EXPECT_TRUE(IsSaveCopyName(copy));
  file.Commit();
  EXPECT_EQ(FilesIn(TempFolder()), QStringList{"requests.vlm"});
  EXPECT_EQ(ReadFile(path), "new");
}

// The start-up used to remove anything named like "<list>.vlm.XXXXXX": the
// copies a DJ made beside the lists went with the copies of killed saves.
TEST_F(ReplaceFileTest, OnlyStaleCopiesOfSavesAreRemoved) {
  namespace fs = std::filesystem;
  const auto age = [](const QString& path, std::chrono::seconds ago) {
    fs::last_write_time(fs::path(path.toStdString()), fs::file_time_type::clock::now() - ago);
  };
  const QStringList stale = {".newsongs.vlm.velmora-save-Ab12Cd", ".Party.spl.velmora-save-x9y8z7",
                             ".settings.ini.velmora-save-000000", ".notes.lst.velmora-save-abcDef"};
  const QStringList kept = {
      // The DJ's own copies.
      "fullplaylist.vlm.251214", "requests.vlm.set001", "MySet.spl.v2copy", "newsongs.vlm.Ab12Cd",
      "settings.ini.Ab12Cd", "newsongs.vlm.backup",
      // Near misses of the copies' name.
      "newsongs.vlm.velmora-save-Ab12Cd", ".newsongs.vlm.velmora-save-Ab12C", ".newsongs.vlm.velmora-save-Ab12Cd3",
      ".newsongs.vlm.velmora-save-Ab-2Cd", ".velmora-save-Ab12Cd",
      // A save running now in another program.
      ".fresh.vlm.velmora-save-Ab12Cd"};
  for (const QString& name : stale + kept) WriteFile(name, "x");
  for (const QString& name : stale + kept)
    if (name != ".fresh.vlm.velmora-save-Ab12Cd") age(TempFolder() + name, std::chrono::minutes(5));
  // A link named like a copy is not followed, nor removed; nor is a folder.
  const QString target = WriteFile("target.vlm", "keep");
  QFile::link(target, TempFolder() + ".link.vlm.velmora-save-Ab12Cd");
  QDir().mkpath(TempFolder() + ".folder.vlm.velmora-save-Ab12Cd");

  QStringList removed = RemoveStaleSaveCopies(TempFolder());
  removed.sort();
  QStringList expected = stale;
  expected.sort();
  EXPECT_EQ(removed, expected);
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(TempFolder() + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo(TempFolder() + ".link.vlm.velmora-save-Ab12Cd").isSymLink());
  EXPECT_EQ(ReadFile(target), "keep");
  EXPECT_TRUE(QFileInfo(TempFolder() + ".folder.vlm.velmora-save-Ab12Cd").isDir());
  EXPECT_TRUE(RemoveStaleSaveCopies(TempFolder() + "no such folder/").isEmpty());
}

}  // namespace
}  // namespace frame
