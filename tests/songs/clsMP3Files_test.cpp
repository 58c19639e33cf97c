// clsMP3's file operations: renaming a song after its tag, cutting the tag off.
#include <QDir>
#include <QFile>

#include "SongTest.h"
#include "songs/clsMP3.h"

namespace songs_test {
namespace {

using songs::clsMP3;

class ClsMP3FilesTest : public SongTest {
 protected:
  static clsMP3 Read(const QString& path) {
    clsMP3 mp3;
    mp3.SetFilePath(path);
    EXPECT_EQ(mp3.ReadMP3Info(), 0);
    return mp3;
  }
  // v11.mp3 (Night Ride by The Drivers) with its title set to `title`.
  QString Titled(const QString& title) {
    const QString path = Copy("v11.mp3");
    EXPECT_TRUE(Read(path).SetTitle(title));
    return path;
  }
  QStringList Folder() const { return QDir(TempFolder()).entryList(QDir::Files | QDir::System); }
};

TEST_F(ClsMP3FilesTest, RenamesAfterTheTagFields) {
  const QString path = Copy("v11.mp3");
  const QByteArray bytes = ReadFile(path);
  clsMP3 mp3 = Read(path);
  QString name = "%a - %n (%y, %t) %g #%c";
  EXPECT_EQ(mp3.RenameFile(name), 1);
  const QString expected = "The Drivers - Night Ride (2004, Late Roads) House #hello.mp3";  // NULs dropped
  EXPECT_EQ(name, expected);
  EXPECT_EQ(mp3.FileName(), expected);
  EXPECT_EQ(mp3.FilePath(), TempFolder() + expected);
  EXPECT_EQ(ReadFile(TempFolder() + expected), bytes);
  EXPECT_FALSE(QFileInfo::exists(path));
  // A second rename of the same object starts from the new name.
  name = "%i.mp3";
  EXPECT_EQ(mp3.RenameFile(name), 1);
  EXPECT_EQ(Folder(), QStringList{"The Drivers.mp3"});
}

TEST_F(ClsMP3FilesTest, HeaderPlaceholdersUseTheStoredPlayTime) {
  clsMP3 mp3 = Read(Copy("v11.mp3"));
  QString before = "%s %m";
  EXPECT_EQ(mp3.RenameFile(before), 1);
  EXPECT_EQ(before, "0 0.00.mp3");  // PlayTime not asked yet
  ASSERT_FLOAT_EQ(mp3.PlayTime(), 1.12f);
  QString after = "%b %f %l %v %s %m";
  EXPECT_EQ(mp3.RenameFile(after), 1);
  EXPECT_EQ(after, "128 44100 3 1.0 1 0.01.mp3");
}

TEST_F(ClsMP3FilesTest, NamesAreMadeFitForAFileName) {
  struct Case {
    QString pattern;
    QString title;
    QString expected;
  };
  const Case cases[] = {
      {"%n", "a/b\\c:d*e?f\"g<h>i|j", "abc.def'g[h]ij.mp3"},
      {"%n", "../up", "..up.mp3"},  // stays in the song's folder
      {"%n -", "Dash", "Dash .mp3"},
      {"  %n_  ", "Under", "Under.mp3"},
      {"%n.mp3", "Kept", "Kept.mp3"},
      {"%n.MP3", "Upper", "Upper.MP3.mp3"},
  };
  for (const Case& c : cases) {
    const QString path = Titled(c.title);
    clsMP3 mp3 = Read(path);
    QString name = c.pattern;
    EXPECT_EQ(mp3.RenameFile(name), 1) << c.title.toStdString();
    EXPECT_EQ(name, c.expected) << c.title.toStdString();
    EXPECT_TRUE(QFileInfo::exists(TempFolder() + c.expected)) << c.title.toStdString();
    QFile::remove(TempFolder() + c.expected);
  }
}

TEST_F(ClsMP3FilesTest, RenamesThatAreRefused) {
  // A name taken by another file: neither file changes.
  const QString path = Copy("v11.mp3");
  const QString taken = WriteFile("Night Ride.mp3", "another song");
  clsMP3 mp3 = Read(path);
  QString name = "%n";
  EXPECT_EQ(mp3.RenameFile(name), -1);
  EXPECT_EQ(name, "Night Ride.mp3");
  EXPECT_EQ(ReadFile(taken), "another song");
  EXPECT_EQ(mp3.FilePath(), path);
  QFile::remove(taken);

  // A control character from the tag, or nothing but the extension.
  for (const QString& title : {QString("Tab\there"), QString("Cr\rhere")}) {
    clsMP3 control = Read(Titled(title));
    QString controlName = "%n";
    EXPECT_EQ(control.RenameFile(controlName), -1);
  }
  clsMP3 empty = Read(Copy("v11.mp3"));
  QString nothing = "%c%c";
  ASSERT_TRUE(empty.SetComment(""));
  EXPECT_EQ(empty.RenameFile(nothing), -1);
  EXPECT_EQ(nothing, ".mp3");
  EXPECT_EQ(Folder(), QStringList{"v11.mp3"});

  // No tag: nothing happens at all.
  clsMP3 untagged = Read(Copy("notag.mp3"));
  QString untouched = "%n";
  EXPECT_EQ(untagged.RenameFile(untouched), 0);
  EXPECT_EQ(untouched, "%n");
  // The file gone since the read.
  clsMP3 gone = Read(path);
  QFile::remove(path);
  QString goneName = "x";
  EXPECT_EQ(gone.RenameFile(goneName), -1);
}

TEST_F(ClsMP3FilesTest, RemoveTagCutsTheLast128Bytes) {
  const QString path = Copy("v11.mp3");
  const QByteArray bytes = ReadFile(path);
  clsMP3 mp3 = Read(path);
  EXPECT_EQ(mp3.RemoveTag(), 1);
  EXPECT_EQ(ReadFile(path), bytes.left(bytes.size() - 128));
  EXPECT_TRUE(mp3.TagPresent());  // the object's view is not changed
  EXPECT_FALSE(Read(path).TagPresent());
  EXPECT_EQ(mp3.RemoveTag(), 0);  // a second time: no tag left
  EXPECT_EQ(ReadFile(path), bytes.left(bytes.size() - 128));

  const QString plain = Copy("notag.mp3");
  const QByteArray audio = ReadFile(plain);
  EXPECT_EQ(Read(plain).RemoveTag(), 0);
  EXPECT_EQ(ReadFile(plain), audio);
  EXPECT_EQ(Read(WriteFile("tiny.mp3", "TAG")).RemoveTag(), 0);
}

TEST_F(ClsMP3FilesTest, RemoveTagKeepsAReadOnlyFileReadOnly) {
  const QString path = Copy("v11.mp3");
  clsMP3 mp3 = Read(path);
  mp3.SetFileAttributes("R");
  EXPECT_EQ(mp3.RemoveTag(), 1);
  EXPECT_EQ(QFileInfo(path).size(), QFileInfo(Fixture("songs/v11.mp3")).size() - 128);
  EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(ClsMP3FilesTest, RemoveTagActsOnTheSongFileOnly) {
  // A link is not followed: the song it points to keeps its tag.
  const QString target = Copy("v11.mp3", "real.mp3");
  const QByteArray bytes = ReadFile(target);
  const QString link = TempFolder() + "link.mp3";
  ASSERT_TRUE(QFile::link(target, link));
  clsMP3 linked;
  linked.SetFilePath(link);
  EXPECT_EQ(linked.RemoveTag(), -1);
  EXPECT_EQ(ReadFile(target), bytes);

  const QString folder = TempFolder() + "folder.mp3";
  QDir().mkpath(folder);
  clsMP3 notAFile;
  notAFile.SetFilePath(folder);
  EXPECT_EQ(notAFile.RemoveTag(), -1);

  clsMP3 missing;
  missing.SetFilePath(TempFolder() + "missing.mp3");
  EXPECT_EQ(missing.RemoveTag(), -1);
}

}  // namespace
}  // namespace songs_test
