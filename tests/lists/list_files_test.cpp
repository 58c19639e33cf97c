// The storage under every list: replacing a file so that a failed save
// keeps the old one, the temporary copies a killed save leaves, telling the
// two list-file forms apart, the old form's records, and saved-playlist
// names. No window is needed for any of it.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <filesystem>

#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/SavedPlaylistNames.h"
#include "platform/VbError.h"
#include "support/FileSizeLimit.h"
#include "support/VelmoraTest.h"

namespace lists {
namespace {

using ListFiles = testing_support::VelmoraTest;

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A full disk used to be found only when the buffered bytes were written at
// the commit, after the old file was gone: a list under 16 KB came out
// empty or cut short, and the save said it had worked.
TEST_F(ListFiles, ASaveThatMeetsAFullDiskKeepsTheOldFileAndFails) {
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

TEST_F(ListFiles, AReplacedFileKeepsItsPermissionsAndAReadOnlyOneIsNotReplaced) {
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

TEST_F(ListFiles, MakeFolderMakesEveryMissingLevel) {
  MakeFolder(TempFolder() + "profile/playlists/");
  EXPECT_TRUE(QFileInfo(TempFolder() + "profile/playlists").isDir());
  WriteFile("file", "x");
  EXPECT_THROW(MakeFolder(TempFolder() + "file/playlists"), platform::VbError);
}

// A killed save used to leave its copy (newsongs.vlm.XXXXXX) for good.
TEST_F(ListFiles, OnlyStaleCopiesOfListSavesAreRemoved) {
  namespace fs = std::filesystem;
  const auto age = [](const QString& path, std::chrono::seconds ago) {
    fs::last_write_time(fs::path(path.toStdString()), fs::file_time_type::clock::now() - ago);
  };
  const QStringList stale = {"newsongs.vlm.Ab12Cd", "Party.SPL.x9y8z7", "General.lst.000000", "watch.vlm.abcDef"};
  const QStringList kept = {"newsongs.vlm",        "newsongs.vlm.Ab12C",   "newsongs.vlm.Ab12Cd3",
                            "settings.ini.Ab12Cd", "newsongs.vlm.Ab-2Cd", "fresh.vlm.Ab12Cd",
                            "newsongs.vlm.backup", "newsongs.vlm.Backup", "newsongs.vlm.BACKUP"};
  for (const QString& name : stale + kept) WriteFile(name, "x");
  for (const QString& name : stale + kept)
    if (name != "fresh.vlm.Ab12Cd") age(TempFolder() + name, std::chrono::minutes(5));
  // A link named like a copy is not followed, nor removed.
  const QString target = WriteFile("target.vlm", "keep");
  QFile::link(target, TempFolder() + "link.vlm.Ab12Cd");
  QDir().mkpath(TempFolder() + "folder.vlm.Ab12Cd");

  QStringList removed = RemoveStaleSaveCopies(TempFolder());
  removed.sort();
  QStringList expected = stale;
  expected.sort();
  EXPECT_EQ(removed, expected);
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(TempFolder() + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo(TempFolder() + "link.vlm.Ab12Cd").isSymLink());
  EXPECT_EQ(ReadFile(target), "keep");
  EXPECT_TRUE(QFileInfo(TempFolder() + "folder.vlm.Ab12Cd").isDir());
  EXPECT_TRUE(RemoveStaleSaveCopies(TempFolder() + "no such folder/").isEmpty());
}

TEST_F(ListFiles, TheFormOfAFileIsToldByEveryRow) {
  const struct {
    const char* text;
    bool format2;
  } cases[] = {
      {"120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n", true},
      {"\r\n120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n", true},               // a blank first line
      {"\t\"Quoted\" title\tA\tt\tg\t/m/q.mp3\r\n", true},                      // no BPM, a quote after the TAB
      {"1\tA\tB\tt\tg\t/m/a.mp3\n2\tC\tD\tt\tg\t/m/c.mp3\n", true},            // LF line ends
      {"1\tSay \"hi\", \"you\"\tA\tt\tg\t/m/a.mp3\r\n", true},                 // quotes and commas in a Title
      {"\"1\",\"A\",\"B\",\"t\",\"g\",\"/m/a.mp3\"\r\n", false},
      {"\"1\",\"A\tB\",\"C\",\"t\",\"g\",\"/m/a.mp3\"\r\n", false},            // a TAB inside a quoted value
      {"\"1\",\"A\",\"B\",\r\n\"t\",\"g\",\"/m/a.mp3\"\r\n", false},           // a record over two lines
      {"1\tA\tB\tt\tg\t/m/a.mp3\r\n\"2\",\"C\",\"D\",\"t\",\"g\",\"/m/c.mp3\"\r\n", false},  // one old row decides
      {"\"2\",\"C\",\"D\",\"t\",\"g\",\"/m/c.mp3\"\r\n1\tA\tB\tt\tg\t/m/a.mp3\r\n", false},
      {"", false},
      {"\r\n\r\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsFormat2(QString::fromUtf8(c.text)), c.format2) << c.text;
}

// The Most Played and New Songs readers used to drop a record that the end
// of the file cut short, and a format 2.0 file read in the old form lost
// most of its rows without a word: 20 rows made 2.
TEST_F(ListFiles, AnOldFormRecordCutShortIsNeverDroppedSilently) {
  QString twenty;
  for (int i = 0; i < 20; ++i) twenty += QStringLiteral("0.0\tT%1\tA\tt\tg\t3\t1/1/2026\t/m/%1.mp3\r\n").arg(i);
  const OldRecords wrongForm = ReadOldRecords(twenty, 8);
  EXPECT_EQ(wrongForm.records.size(), 2u);
  EXPECT_TRUE(wrongForm.recordCutShort);

  const OldRecords whole = ReadOldRecords(u"\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\"\r\n", 5);
  EXPECT_FALSE(whole.recordCutShort);
  ASSERT_EQ(whole.records.size(), 1u);
  EXPECT_EQ(whole.records[0], (QStringList{"a", "b", "c", "d", "e"}));

  const OldRecords cut = ReadOldRecords(u"\"a\",\"b\",\"c\"\r\n\"d\"", 3);
  EXPECT_TRUE(cut.recordCutShort);
  EXPECT_EQ(cut.records.size(), 1u);
}

TEST_F(ListFiles, ASavedPlaylistNameMayNotBeginWithADot) {
  for (const char* refused : {".hidden", ".", "..", "../up", "a/b", "a\\b", "", "tab\tname"})
    EXPECT_FALSE(IsPlainPlaylistName(QString::fromUtf8(refused))) << refused;
  for (const char* plain : {"Best..Of", "Mix.2026", "Friday...", "a.b.c", "Ünïcode"})
    EXPECT_TRUE(IsPlainPlaylistName(QString::fromUtf8(plain))) << plain;
}

}  // namespace
}  // namespace lists
