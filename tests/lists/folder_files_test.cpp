// The folder list files, the add-remove list and the walk of a folder tree
// that the song scans share.
#include <QDir>
#include <QFile>

#include "lists/AddRemoveListFile.h"
#include "lists/FolderListFile.h"
#include "lists/FolderWalk.h"
#include "platform/VbError.h"
#include "support/VelmoraTest.h"

namespace lists {
namespace {

using FolderFiles = testing_support::VelmoraTest;

TEST_F(FolderFiles, AFolderListIsWrittenWholeAndReadBack) {
  const QString path = TempFolder() + "medialists.vlm";
  const std::vector<FolderRecord> records{{"/home/dj/Music", "Yes"}, {"/mnt/a, b", "No"}, {"/home/dj/Ünïcode", "Yes"}};
  WriteFolderList(path, records);
  EXPECT_EQ(ReadFile(path),
            "\"/home/dj/Music\",\"Yes\"\r\n\"/mnt/a, b\",\"No\"\r\n\"/home/dj/\xc3\x9cn\xc3\xaf" "code\",\"Yes\"\r\n");
  const FolderList read = ReadFolderList(path);
  EXPECT_EQ(read.records, records);
  EXPECT_FALSE(read.recordCutShort);

  WriteFolderList(path, {});
  EXPECT_TRUE(ReadFolderList(path).records.empty());
}

TEST_F(FolderFiles, AFolderThatCannotStandInTheListWritesNothing) {
  const QString path = WriteFile("watchfolders.vlm", "\"/old\",\"Yes\"\r\n");
  for (const FolderRecord& bad : {FolderRecord{"/a\"b", "Yes"}, FolderRecord{"/a\r\nb", "Yes"},
                                  FolderRecord{"/a\nb", "Yes"}, FolderRecord{"/a", "Y\"es"},
                                  FolderRecord{"/a", "Yes\r\n"}}) {
    EXPECT_THROW(WriteFolderList(path, {{"/fine", "Yes"}, bad}), platform::VbError) << bad.Path.toStdString();
    EXPECT_EQ(ReadFile(path), "\"/old\",\"Yes\"\r\n");
  }
  EXPECT_FALSE(FitsFolderList("/a\"b"));
  EXPECT_TRUE(FitsFolderList("/a b,c"));

  // A flag another tool wrote goes back as it came.
  WriteFolderList(path, {{"/a", "yes"}, {"/b", ""}});
  EXPECT_EQ(ReadFile(path), "\"/a\",\"yes\"\r\n\"/b\",\"\"\r\n");
}

TEST_F(FolderFiles, OldListsAndCutRecordsAreRead) {
  // A Windows-1252 list from the original platform, a record cut short at the end.
  const FolderList read = ReadFolderList(WriteFile("old.vlm", "\"C:\\M\xfasica\",\"Yes\"\r\n\"D:\\Other\""));
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0], (FolderRecord{QString::fromUtf8("C:\\Música"), "Yes"}));
  EXPECT_TRUE(read.recordCutShort);
  EXPECT_THROW(ReadFolderList(TempFolder() + "missing.vlm"), platform::VbError);
}

TEST_F(FolderFiles, ACopyForAScanNeverShowsAnOlderList) {
  const QString list = WriteFile("medialists.vlm", "\"/new\",\"Yes\"\r\n");
  const QString copy = WriteFile("vlmrf.tmp", "\"/stale\",\"Yes\"\r\n");
  EXPECT_TRUE(CopyFolderList(list, copy));
  EXPECT_EQ(ReadFile(copy), ReadFile(list));
  QFile::remove(list);
  EXPECT_FALSE(CopyFolderList(list, copy));
  EXPECT_FALSE(QFile::exists(copy)) << "the stale copy is gone with the list";
}

TEST_F(FolderFiles, TheAddRemoveListCarriesQuotesAndNeverSplitsARecord) {
  const std::vector<AddRemoveRecord> records{
      {"Say \"Hi\"", "The \"Q\"", "03:05.4", "Pop \"x\"", "/m/a \"b\".mp3", "ADD"},
      {"Tab\there", "Line\r\nbreak", "", "", "/m/c.mp3", "REMOVE"},
      {"", "", "", "", "/m/d.mp3", "Rename"},
  };
  const QByteArray bytes = WriteAddRemoveList(records);
  EXPECT_TRUE(bytes.startsWith("\"Say CHR(34)HiCHR(34)\",\"The CHR(34)QCHR(34)\",\"03:05.4\""));
  EXPECT_EQ(bytes.count("\r\n"), 3);
  const AddRemoveList read = ReadAddRemoveList(QString::fromUtf8(bytes));
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[0], records[0]);
  EXPECT_EQ(read.records[1], (AddRemoveRecord{"Tab here", "Line  break", "", "", "/m/c.mp3", "REMOVE"}));
  EXPECT_EQ(read.records[2].Operation, "Rename");

  const AddRemoveList cut = ReadAddRemoveList(u"\"a\",\"b\",\"c\",\"d\",\"/m/e.mp3\",\"ADD\"\r\n\"\",\"\",\"\"");
  EXPECT_EQ(cut.records.size(), 1u);
  EXPECT_TRUE(cut.recordCutShort);
}

// The order every scan walks in, what it leaves out, and a folder that is
// not there.
TEST_F(FolderFiles, AWalkTakesSubFoldersFirstInNameOrder) {
  const QString root = TempFolder() + "music/";
  for (const char* file : {"y/2.mp3", "x/1.mp3", "x/deep/0.mp3", "Z.mp3", "a.mp3", ".hidden.mp3", ".h/3.mp3"})
    WriteFile(root + file, "");
  QDir().mkpath(root + "empty");
  ASSERT_TRUE(QFile::link(root, root + "x/up"));
  ASSERT_TRUE(QFile::link(root + "a.mp3", root + "b.mp3"));

  QStringList seen, entered;
  FolderWalk walk;
  walk.Entered = [&](const QString& folder) { entered << folder.mid(root.size()); };
  walk.File = [&](const QString& folder, const QString& name, int index, int count) {
    seen << JoinPath(folder, name).mid(root.size()) + QString(" %1/%2").arg(index).arg(count);
    return true;
  };
  QStringList failed;
  walk.Failed = [&](const QString& folder, const platform::VbError&) { failed << folder.mid(root.size()); };
  EXPECT_TRUE(walk.Walk(root));

  EXPECT_EQ(seen, (QStringList{"x/deep/0.mp3 0/1", "x/1.mp3 0/1", "y/2.mp3 0/1", "a.mp3 0/3", "b.mp3 1/3",
                               "Z.mp3 2/3"}));
  EXPECT_EQ(entered, (QStringList{"", "empty", "x", "x/deep", "y"}));
  EXPECT_TRUE(failed.isEmpty());

  // A File answer of false ends the whole walk at once.
  seen.clear();
  walk.File = [&](const QString& folder, const QString& name, int, int) {
    seen << JoinPath(folder, name).mid(root.size());
    return seen.size() < 2;
  };
  EXPECT_FALSE(walk.Walk(root));
  EXPECT_EQ(seen, (QStringList{"x/deep/0.mp3", "x/1.mp3"}));

  // A folder that is not there is reported, not walked.
  failed.clear();
  EXPECT_TRUE(walk.Walk(root + "gone"));
  EXPECT_EQ(failed, QStringList{"gone"});
  EXPECT_EQ(JoinPath("/", "a.mp3"), "/a.mp3");
}

}  // namespace
}  // namespace lists
