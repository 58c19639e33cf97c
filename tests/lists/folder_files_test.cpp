// The folder list files, the add-remove list and the walk of a folder tree
// that the song scans share.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>

#include "lists/AddRemoveListFile.h"
#include "lists/FolderListFile.h"
#include "lists/FolderWalk.h"
#include "platform/VbError.h"
#include "support/VelmoraTest.h"

namespace lists {
namespace {

using FolderFiles = testing_support::VelmoraTest;

// Each record is two double-quoted fields joined by a comma and ended by CRLF, so the comma inside
// "/mnt/a, b" stays part of the path and the list reads back equal.
TEST_F(FolderFiles, AFolderListIsWrittenWholeAndReadBack) {
  const QString path = TempFolder() + "medialists.vlm";
  const std::vector<FolderRecord> records{{"/home/dj/Music", "Yes"}, {"/mnt/a, b", "No"}, {"/home/dj/Ünïcode", "Yes"}};
  WriteFolderList(path, records);
  EXPECT_EQ(ReadFile(path),
            "\"/home/dj/Music\",\"Yes\"\r\n\"/mnt/a, b\",\"No\"\r\n\"/home/dj/\xc3\x9cn\xc3\xaf" "code\",\"Yes\"\r\n");
  const FolderList read = ReadFolderList(path);
  EXPECT_EQ(read.records, records);
  EXPECT_FALSE(read.recordCutShort);

  // An empty vector must leave a file that reads as no records, not the three written before.
  WriteFolderList(path, {});
  EXPECT_TRUE(ReadFolderList(path).records.empty());
}

TEST_F(FolderFiles, AFolderThatCannotStandInTheListWritesNothing) {
  const QString path = WriteFile("watchfolders.vlm", "\"/old\",\"Yes\"\r\n");
  for (const FolderRecord& bad : {FolderRecord{"/a\"b", "Yes"}, FolderRecord{"/a\r\nb", "Yes"},
                                  FolderRecord{"/a\nb", "Yes"}, FolderRecord{"/a", "Y\"es"},
                                  FolderRecord{"/a", "Yes\r\n"}}) {
    // Every bad record holds a double quote or a line break in its path or flag; the throw comes
    // before any byte is written, so the old one-record file survives even though the valid /fine
    // record came first.
    EXPECT_THROW(WriteFolderList(path, {{"/fine", "Yes"}, bad}), platform::VbError) << bad.Path.toStdString();
    EXPECT_EQ(ReadFile(path), "\"/old\",\"Yes\"\r\n");
  }
  // FitsFolderList judges one path: a quote is refused, while spaces and commas pass because the
  // quotes keep them inside the field.
  EXPECT_FALSE(FitsFolderList("/a\"b"));
  EXPECT_TRUE(FitsFolderList("/a b,c"));

  // A flag another tool wrote goes back as it came.
  WriteFolderList(path, {{"/a", "yes"}, {"/b", ""}});
  // Flags are written verbatim, with no change to Yes or No, and an empty flag stays an empty
  // quoted field.
  EXPECT_EQ(ReadFile(path), "\"/a\",\"yes\"\r\n\"/b\",\"\"\r\n");
}

TEST_F(FolderFiles, OldListsAndCutRecordsAreRead) {
  // A Windows-1252 list from the original platform, a record cut short at the end.
  const FolderList read = ReadFolderList(WriteFile("old.vlm", "\"C:\\M\xfasica\",\"Yes\"\r\n\"D:\\Other\""));
  // The second record has a path but no flag, so only the first is kept and recordCutShort reports
  // the loss.
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0], (FolderRecord{QString::fromUtf8("C:\\Música"), "Yes"}));
  EXPECT_TRUE(read.recordCutShort);
  // A missing file throws rather than reading as empty, so callers can tell a missing list from an
  // empty one.
  EXPECT_THROW(ReadFolderList(TempFolder() + "missing.vlm"), platform::VbError);
}

TEST_F(FolderFiles, ACopyForAScanNeverShowsAnOlderList) {
  const QString list = WriteFile("medialists.vlm", "\"/new\",\"Yes\"\r\n");
  const QString copy = WriteFile("vlmrf.tmp", "\"/stale\",\"Yes\"\r\n");
  EXPECT_TRUE(CopyFolderList(list, copy));
  EXPECT_EQ(ReadFile(copy), ReadFile(list));
  QFile::remove(list);
  // With the source gone the copy reports false and removes the earlier copy instead of leaving it
  // for the scan.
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
  // A double quote inside a value is written as the text CHR(34), so only the field's own quotes
  // bound it; the reader turns it back.
  EXPECT_TRUE(bytes.startsWith("\"Say CHR(34)HiCHR(34)\",\"The CHR(34)QCHR(34)\",\"03:05.4\""));
  // Three CRLFs for three records: the CR LF in the second record's artist is not written as a
  // line end.
  EXPECT_EQ(bytes.count("\r\n"), 3);
  const AddRemoveList read = ReadAddRemoveList(QString::fromUtf8(bytes));
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[0], records[0]);
  // TAB, CR and LF each become one space, so "Line\r\nbreak" reads back with two spaces.
  EXPECT_EQ(read.records[1], (AddRemoveRecord{"Tab here", "Line  break", "", "", "/m/c.mp3", "REMOVE"}));
  EXPECT_EQ(read.records[2].Operation, "Rename");

  const AddRemoveList cut = ReadAddRemoveList(u"\"a\",\"b\",\"c\",\"d\",\"/m/e.mp3\",\"ADD\"\r\n\"\",\"\",\"\"");
  EXPECT_EQ(cut.records.size(), 1u);
  // The second record stops after three of its six fields, so one record is kept and the cut is
  // flagged.
  EXPECT_TRUE(cut.recordCutShort);
}

// The order every scan walks in, what it leaves out, and a folder that is
// not there.
TEST_F(FolderFiles, AWalkTakesSubFoldersFirstInNameOrder) {
  const QString root = TempFolder() + "music/";
  for (const char* file : {"y/2.mp3", "x/1.mp3", "x/deep/0.mp3", "Z.mp3", "a.mp3", ".hidden.mp3", ".h/3.mp3"})
    WriteFile(root + file, "");
  QDir().mkpath(root + "empty");
  // x/up links back to the root; the expected lists hold no x/up, so the walk does not enter it.
  ASSERT_TRUE(QFile::link(root, root + "x/up"));
  // b.mp3 links to a regular file and is walked like one, counted among the root's three files.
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

  // Sub-folders come before a folder's own files, and names sort without regard to case, so a and
  // b precede Z. Index and count number files within their own folder: each one-file folder gives
  // 0/1 and the root gives 0/3 to 2/3. Neither dot-named entry appears.
  EXPECT_EQ(seen, (QStringList{"x/deep/0.mp3 0/1", "x/1.mp3 0/1", "y/2.mp3 0/1", "a.mp3 0/3", "b.mp3 1/3",
                               "Z.mp3 2/3"}));
  // Entered fires for the root itself (empty relative path) and for a folder with no files.
  EXPECT_EQ(entered, (QStringList{"", "empty", "x", "x/deep", "y"}));
  EXPECT_TRUE(failed.isEmpty());

  // A File answer of false ends the whole walk at once.
  seen.clear();
  walk.File = [&](const QString& folder, const QString& name, int, int) {
    seen << JoinPath(folder, name).mid(root.size());
    // True for the first name and false for the second, so exactly two files are seen and Walk
    // returns false.
    return seen.size() < 2;
  };
  EXPECT_FALSE(walk.Walk(root));
  EXPECT_EQ(seen, (QStringList{"x/deep/0.mp3", "x/1.mp3"}));

  // A folder that is not there is reported, not walked.
  failed.clear();
  // Walk still returns true: only a false File answer makes it false, while a missing folder goes
  // to Failed.
  EXPECT_TRUE(walk.Walk(root + "gone"));
  EXPECT_EQ(failed, QStringList{"gone"});
  // No second slash is added when the folder already ends in one.
  EXPECT_EQ(JoinPath("/", "a.mp3"), "/a.mp3");
}

// Names only bytes can give: made with the system's calls, as a QString
// path cannot hold them.
void MakeFile(const QByteArray& path) {
  // O_TRUNC leaves an empty file; the raw byte path keeps non-UTF-8 and control bytes intact.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  ::close(fd);
}

// An entry a walk left out, by its path under the music folder.
struct Left {
  // Relative to the deep folder for the two over-long entries, otherwise relative to the music
  // folder.
  QByteArray path;
  bool isFolder;
  UnlistedEntry::Reason why;
  bool told;  // a song or a folder: a scan logs it
  bool operator==(const Left&) const = default;
};
// Lets gtest print a failing Left with its bytes escaped rather than as raw control bytes.
void PrintTo(const Left& l, std::ostream* os) {
  *os << EscapedName(l.path).toStdString() << (l.isFolder ? " folder " : " file ") << l.why << (l.told ? " told" : "");
}

// What a list can name and the player can open is walked; every other
// entry is handed over by its bytes, with why it was left out.
TEST_F(FolderFiles, AWalkListsOnlyRegularFilesWhoseNamesAListCanHold) {
  const QString root = TempFolder() + "music/";
  const QByteArray r = QFile::encodeName(root);
  for (const char* file : {"ok.mp3", "caf\xc3\xa9.mp3", "sp ace.mp3"}) WriteFile(root + QString::fromUtf8(file), "");
  // A link to a regular file counts as a regular file and is listed.
  ASSERT_TRUE(QFile::link(root + "ok.mp3", root + "linked.mp3"));
  // Names whose bytes are not UTF-8 or hold TAB, CR or LF; the .jpg shows the same rule for a file
  // that is not a song.
  for (const char* name : {"latin\xe9.mp3", "tab\t.mp3", "cr\r.mp3", "lf\n.mp3", "cover\xe9.jpg"}) MakeFile(r + name);
  for (const char* folder : {"dir\xe9", "line\nbreak"}) {
    ASSERT_EQ(::mkdir((r + folder).constData(), 0755), 0);
    MakeFile(r + folder + "/inside.mp3");
  }
  // A link to something that is not a regular file, followed by a dangling link and a FIFO: each
  // is left out as NotRegularFile.
  ASSERT_EQ(::symlink("/proc/self/mem", (r + "mem.mp3").constData()), 0);
  ASSERT_EQ(::symlink((r + "gone.mp3").constData(), (r + "nowhere.mp3").constData()), 0);
  ASSERT_EQ(::mkfifo((r + "pipe.mp3").constData(), 0644), 0);
  // A folder that just fits the path limit, holding a song and a folder
  // that do not: they are made beside it, then moved in.
  const qsizetype fits = PATH_MAX - 1 - 150;
  QByteArray deep = r + "deep";
  while (fits - deep.size() > 210) deep += "/" + QByteArray(200, 'd');
  // After the loop at most 210 bytes remain, and this last level ends deep at exactly fits bytes.
  // Adding "/" plus a 150-byte name then reaches PATH_MAX, one byte past the PATH_MAX - 1 limit.
  deep += "/" + QByteArray(fits - deep.size() - 1, 'e');
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(deep)));
  const QByteArray longSong(150, 's'), longFolder(150, 'f');
  MakeFile(r + "long.mp3");
  ASSERT_EQ(::mkdir((r + "longf").constData(), 0755), 0);
  // The destination's full path is too long for path-based calls, so the deep folder's descriptor
  // serves as base for renameat.
  const int deepFd = ::open(deep.constData(), O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(deepFd, 0);
  ASSERT_EQ(::renameat(AT_FDCWD, (r + "long.mp3").constData(), deepFd, (longSong + ".mp3").constData()), 0);
  ASSERT_EQ(::renameat(AT_FDCWD, (r + "longf").constData(), deepFd, longFolder.constData()), 0);

  QStringList seen;
  std::vector<Left> left;
  FolderWalk walk;
  walk.File = [&](const QString& folder, const QString& name, int, int) {
    const QString path = JoinPath(folder, name);
    // Every path handed to File must name a regular file, links included.
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    seen << path.mid(root.size());
    return true;
  };
  walk.Unlisted = [&](const UnlistedEntry& entry) {
    // The name is raw bytes that may not be text, so it is appended to the encoded folder path
    // rather than joined as a QString.
    const QByteArray path = QFile::encodeName(JoinPath(entry.folder, QString())) + entry.name;
    left.push_back({path.startsWith(deep + "/") ? path.mid(deep.size() + 1) : path.mid(r.size()), entry.isFolder,
                    entry.why, entry.SongOrFolder()});
  };
  QStringList failed;
  walk.Failed = [&](const QString& folder, const platform::VbError&) { failed << folder; };
  EXPECT_TRUE(walk.Walk(root));
  // Removed through deepFd, since their full paths exceed PATH_MAX - 1.
  ASSERT_EQ(::unlinkat(deepFd, (longSong + ".mp3").constData(), 0), 0);
  ASSERT_EQ(::unlinkat(deepFd, longFolder.constData(), AT_REMOVEDIR), 0);
  ::close(deepFd);

  EXPECT_EQ(seen, (QStringList{QString::fromUtf8("caf\xc3\xa9.mp3"), "linked.mp3", "ok.mp3", "sp ace.mp3"}));
  EXPECT_TRUE(failed.isEmpty()) << failed.join(", ").toStdString();
  using R = UnlistedEntry;
  // told is false only for cover\xe9.jpg: an entry that is neither a song nor a folder is left out
  // without a log line.
  std::vector<Left> expected{
      {"cover\xe9.jpg", false, R::NameNotText, false}, {"cr\r.mp3", false, R::NameBreaksLine, true},
      {"dir\xe9", true, R::NameNotText, true},          {"latin\xe9.mp3", false, R::NameNotText, true},
      {"lf\n.mp3", false, R::NameBreaksLine, true},     {"line\nbreak", true, R::NameBreaksLine, true},
      {"mem.mp3", false, R::NotRegularFile, true},      {"nowhere.mp3", false, R::NotRegularFile, true},
      {"pipe.mp3", false, R::NotRegularFile, true},     {"tab\t.mp3", false, R::NameBreaksLine, true},
      {longFolder, true, R::PathTooLong, true},          {longSong + ".mp3", false, R::PathTooLong, true},
  };
  // Both lists are sorted by path, so only the set of unlisted entries is checked, not the walk's
  // order.
  auto order = [](const Left& a, const Left& b) { return a.path < b.path; };
  std::sort(left.begin(), left.end(), order);
  std::sort(expected.begin(), expected.end(), order);
  EXPECT_EQ(left, expected);

  // What a log shows: the path, its unreadable bytes escaped, and why.
  const platform::VbError latin = UnlistedEntry{root, "latin\xe9.mp3", false, R::NameNotText}.Error();
  EXPECT_EQ(latin.Number, platform::vbErrBadFileName);
  EXPECT_EQ(latin.Description, "Bad file name or number: " + root + "latin\\xE9.mp3 (the name is not UTF-8)");
  EXPECT_EQ((UnlistedEntry{root, "lf\n.mp3", false, R::NameBreaksLine}.Error().Description),
            "Bad file name or number: " + root + "lf\\x0A.mp3 (the name holds a TAB, CR or LF)");
  const platform::VbError pipe = UnlistedEntry{root, "pipe.mp3", false, R::NotRegularFile}.Error();
  EXPECT_EQ(pipe.Number, platform::vbErrPathFileAccess);
  EXPECT_EQ(pipe.Description, "Path/File access error: " + root + "pipe.mp3 (not a regular file)");
  // The stated limit is PATH_MAX - 1 bytes, the longest path the walk accepts.
  EXPECT_EQ((UnlistedEntry{"/m", "x.mp3", false, R::PathTooLong}.Error().Description),
            QString("Bad file name or number: /m/x.mp3 (the path is longer than %1 bytes)").arg(PATH_MAX - 1));
}

TEST_F(FolderFiles, ALoggedNameKeepsPrintableTextAndEscapesEveryOtherByte) {
  const std::pair<QByteArray, QString> cases[] = {
      {"plain name.mp3", "plain name.mp3"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5")},
      {"latin\xe9", "latin\\xE9"},
      {"a\\b", "a\\x5Cb"},
      {"bell\x07\x7f", "bell\\x07\\x7F"},
      {"\xc0\x80 overlong", "\\xC0\\x80 overlong"},
      {"\xed\xa0\x80 surrogate", "\\xED\\xA0\\x80 surrogate"},
      {"cut \xe2\x82", "cut \\xE2\\x82"},
      {"c1 \xc2\x85", "c1 \\xC2\\x85"},
  };
  // Valid printable text is kept, and a backslash becomes \x5C so a shown escape is never
  // ambiguous. Each byte of a control character, DEL, an overlong or surrogate form, a cut
  // sequence or the c1 case becomes \xNN.
  for (const auto& [bytes, shown] : cases) EXPECT_EQ(EscapedName(bytes), shown) << bytes.toStdString();
}

}  // namespace
}  // namespace lists
