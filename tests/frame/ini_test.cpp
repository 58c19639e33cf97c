#include "frame/INI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDevice>
#include <QProcess>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "frame/IniLock.h"
#include "frame/modVariables.h"
#include "support/FileSizeLimit.h"
#include "support/VelmoraTest.h"

using namespace modINIMod;

namespace {

// Root reads and writes past file permissions. While one of these exists,
// the calling thread runs without the two capabilities that allow it, so a
// permission test binds root as well (nothing changes for another user).
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutPermissionOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

class IniTest : public testing_support::VelmoraTest {
 protected:
  QString file() const { return TempFolder() + "settings.ini"; }
};

TEST_F(IniTest, MissingFileGivesTheDefaultThenTheWrittenValue) {
  EXPECT_EQ(ReadINI("PROG SETTINGS", "ERROR_METHOD", "LOGANDNOTIFY", file()), "LOGANDNOTIFY");
  WriteINI("PROG SETTINGS", "ERROR_METHOD", "JUSTLOG", file());
  EXPECT_EQ(ReadINI("PROG SETTINGS", "ERROR_METHOD", "LOGANDNOTIFY", file()), "JUSTLOG");
}

TEST_F(IniTest, EmptyValueReadsAsEmptyNotTheDefault) {
  WriteINI("S", "K", "", file());
  EXPECT_EQ(ReadINI("S", "K", "NULL", file()), "");
  EXPECT_EQ(ReadINI("S", "Other", "NULL", file()), "NULL");
  EXPECT_EQ(ReadINI("Other", "K", "NULL", file()), "NULL");
}

TEST_F(IniTest, SectionsAndKeysMatchWhateverTheirCase) {
  WriteINI("PROG SETTINGS", "Skin", "Dark", file());
  EXPECT_EQ(ReadINI("prog settings", "skin", "", file()), "Dark");
  WriteINI("Prog Settings", "SKIN", "Light", file());
  EXPECT_EQ(ReadINI("PROG SETTINGS", "Skin", "", file()), "Light");
  EXPECT_EQ(ReadFile(file()).count("Light"), 1) << "replaced in place, not added";
}

TEST_F(IniTest, LongValuesAndDefaultsAreCutTo2047Characters) {
  const QString value(3000, 'x');
  WriteINI("S", "K", value, file());
  EXPECT_EQ(ReadINI("S", "K", "", file()), value.left(2047));
  EXPECT_EQ(ReadINI("S", "Missing", value, file()).size(), 2047);
}

TEST_F(IniTest, WriteReplacesInPlaceAndKeepsOtherLines) {
  WriteFile("settings.ini",
            "; kept comment\r\n[A]\r\none = 1\r\ntwo=2\r\n\r\n[B]\r\nthree=3\r\n");
  WriteINI("a", "ONE", "uno", file());
  WriteINI("A", "four", "4", file());
  WriteINI("C", "five", "5", file());
  EXPECT_EQ(ReadFile(file()),
            "; kept comment\r\n[A]\r\nONE=uno\r\ntwo=2\r\nfour=4\r\n\r\n[B]\r\nthree=3\r\n[C]\r\nfive=5\r\n");
}

TEST_F(IniTest, ValuesAndNamesAreTrimmedAndTheFirstMatchCounts) {
  WriteFile("settings.ini", "[ S ]\nk =  spaced value  \nk=second\n[S]\nk=third\n");
  EXPECT_EQ(ReadINI("S", "K", "", file()), "spaced value");
}

TEST_F(IniTest, LineBreaksInAValueCannotAddKeysOrSections) {
  WriteINI("S", "Title", "a\r\n[Evil]\nkey=1", file());
  EXPECT_EQ(ReadINI("S", "Title", "", file()), "a  [Evil] key=1");
  EXPECT_EQ(ReadINI("Evil", "key", "none", file()), "none");
  WriteINI("S\nX", "K\rY", "v", file());
  EXPECT_EQ(ReadINI("S X", "K Y", "", file()), "v");
}

// A CR alone used to be no line end: "COUNT=0\r[PROFILE]" was one line, the
// write of COUNT swallowed the [PROFILE] heading and its keys fell into the
// section above. Every line end ends a line, as in the list files.
TEST_F(IniTest, ALoneCROrLFEndsALineAsCRLFDoes) {
  WriteFile("settings.ini", "[DONATIONS]\r\nCOUNT=0\r[PROFILE]\r\nNAME=Club\rSCANFORNEW=True\n[OTHER]\nK=1");
  EXPECT_EQ(ReadINI("PROFILE", "SCANFORNEW", "<missing>", file()), "True");
  EXPECT_EQ(ReadINI("OTHER", "K", "<missing>", file()), "1");
  WriteINI("DONATIONS", "COUNT", "25", file());
  EXPECT_EQ(ReadINI("DONATIONS", "COUNT", "", file()), "25");
  EXPECT_EQ(ReadINI("DONATIONS", "NAME", "<missing>", file()), "<missing>");
  EXPECT_EQ(ReadINI("PROFILE", "NAME", "", file()), "Club");
  EXPECT_EQ(ReadFile(file()), "[DONATIONS]\r\nCOUNT=25\r\n[PROFILE]\r\nNAME=Club\r\nSCANFORNEW=True\r\n[OTHER]\r\nK=1\r\n");
}

TEST_F(IniTest, DeleteSectionRemovesItsKeysAndKeepsTheOthers) {
  WriteINI("LOOP1", "START", "10", file());
  WriteINI("LOOP2", "START", "20", file());
  WriteINI("LOOP1", "END", "30", file());
  DeleteINISection("loop1", file());
  EXPECT_EQ(ReadINI("LOOP1", "START", "NONE", file()), "NONE");
  EXPECT_EQ(ReadINI("LOOP1", "END", "NONE", file()), "NONE");
  EXPECT_EQ(ReadINI("LOOP2", "START", "NONE", file()), "20");
  EXPECT_FALSE(ReadFile(file()).contains("LOOP1"));
}

TEST_F(IniTest, AWriteIntoAMissingFolderDoesNothing) {
  const QString missing = TempFolder() + "nowhere/settings.ini";
  WriteINI("S", "K", "v", missing);
  DeleteINISection("S", missing);
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_EQ(ReadINI("S", "K", "def", missing), "def");
}

TEST_F(IniTest, AReadOnlyFileStaysAsItWas) {
  WriteINI("S", "K", "old", file());
  QFile::setPermissions(file(), QFileDevice::ReadOwner);
  QFile::setPermissions(TempFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  {
    WithoutPermissionOverride asUser;
    EXPECT_FALSE(WriteINI("S", "K", "new", file()));
  }
  QFile::setPermissions(TempFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(ReadINI("S", "K", "", file()), "old");
  EXPECT_TRUE(modVariables::sStartupEvents.contains("INI file not written"));
}

// Taking an unreadable file as empty would rewrite it with the one new key.
TEST_F(IniTest, AnExistingFileThatCannotBeReadIsNeverRewritten) {
  const QByteArray kept = "[PROG SETTINGS]\r\nPLAYLISTVERSION=2.0\r\nERROR_METHOD=JUSTLOG\r\n";
  WriteFile("settings.ini", kept);
  QFile::setPermissions(file(), QFileDevice::WriteOwner);  // writable, not readable
  {
    WithoutPermissionOverride asUser;
    EXPECT_EQ(ReadINI("PROG SETTINGS", "PLAYLISTVERSION", "NULL", file()), "NULL");  // a failed read: the default
    EXPECT_FALSE(WriteINI("PROG SETTINGS", "SKIN", "Dark", file()));
    EXPECT_FALSE(DeleteINISection("PROG SETTINGS", file()));
  }
  QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadFile(file()), kept);
  EXPECT_TRUE(modVariables::sStartupEvents.contains("INI file not written (it cannot be read): " + file()));
  // Readable again: the next write goes through.
  EXPECT_TRUE(WriteINI("PROG SETTINGS", "SKIN", "Dark", file()));
  EXPECT_EQ(ReadINI("PROG SETTINGS", "PLAYLISTVERSION", "NULL", file()), "2.0");
}

TEST_F(IniTest, AFailedWriteKeepsTheFileAndIsReported) {
  WriteINI("S", "K", "old", file());
  const QByteArray before = ReadFile(file());
  {
    const testing_support::FileSizeLimit full(before.size() + 8);  // a disk that fills up during the write
    EXPECT_FALSE(WriteINI("S", "Long", QString(4000, 'x'), file()));
    EXPECT_FALSE(WriteINI("S", "K", QString(100, 'y'), file()));
  }
  EXPECT_EQ(ReadFile(file()), before);
  EXPECT_EQ(QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden), (QStringList{"settings.ini", "settings.ini.lock"}))
      << "no temporary file left";
  EXPECT_TRUE(modVariables::sStartupEvents.contains("INI file not written ("));
  // The same write once there is room again.
  EXPECT_TRUE(WriteINI("S", "Long", QString(4000, 'x'), file()));
  EXPECT_EQ(ReadINI("S", "Long", "", file()).size(), 2047);
  EXPECT_EQ(ReadINI("S", "K", "", file()), "old");
}

TEST_F(IniTest, AWriteThatCannotHaveTheLockFailsAndKeepsTheFile) {
  WriteINI("S", "K", "old", file());
  {
    // Another program's rewrite that hangs while it holds the lock.
    frame::IniLock held;
    QString why;
    ASSERT_TRUE(held.acquire(file() + ".lock", 0, &why)) << why.toStdString();
    EXPECT_FALSE(WriteINI("S", "K", "new", file()));
    EXPECT_TRUE(modVariables::sStartupEvents.contains("INI file not written (its lock is held by another program)"));
    EXPECT_EQ(ReadINI("S", "K", "", file()), "old");
  }
  EXPECT_TRUE(WriteINI("S", "K", "new", file()));  // let go: the next write has it
  EXPECT_EQ(ReadINI("S", "K", "", file()), "new");
}

// A settings path that was a FIFO used to hang the player in its first
// read (no end signal served), a device was read without end, and a huge
// file was read whole at every call. Only a regular file of at most a
// megabyte is read; any other gives the default, is never rewritten, and an
// event says why.
TEST_F(IniTest, OnlyARegularFileOfSaneSizeIsRead) {
  const QByteArray settings = "[S]\r\nK=v\r\n";
  WriteFile("large.ini", settings + QByteArray(1024 * 1024, ' '));
  WriteFile("largest.ini", settings + QByteArray(1024 * 1024 - settings.size(), ' '));
  const QString fifo = TempFolder() + "fifo.ini";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  // A device never ends: its read would fill the memory.
  ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(TempFolder() + "device.ini").constData()), 0);
  const struct {
    const char* name;
    const char* value;
    const char* why;
  } cases[] = {
      {"largest.ini", "v", nullptr},
      {"large.ini", "default", "(it is larger than 1048576 bytes)"},
      {"fifo.ini", "default", "(it is not a regular file)"},
      {"device.ini", "default", "(it is not a regular file)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = TempFolder() + c.name;
    auto read = std::async(std::launch::async, [&] { return ReadINI("S", "K", "default", path); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // The read hangs in the FIFO's open: a writer lets it go on.
      ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << "the read did not return";
    }
    EXPECT_EQ(read.get(), c.value);
    if (!c.why) continue;
    EXPECT_TRUE(modVariables::sStartupEvents.contains(QStringLiteral("INI file not read %1: %2").arg(c.why, path)));
    EXPECT_FALSE(WriteINI("S", "K", "new", path));
  }
  EXPECT_EQ(ReadFile(TempFolder() + "large.ini").size(), 1024 * 1024 + settings.size());
  EXPECT_EQ(QFileInfo(fifo).isFile(), false);
}

TEST_F(IniTest, AQuotedValueLosesItsQuotesAndADefaultItsTrailingBlanks) {
  WriteFile("settings.ini",
            "[S]\r\nQuoted=\"  spaced out  \"\r\nPadded =  \"x\"  \r\nOne=\"\r\nInner=a \"b\" c\r\n"
            "Open=\"start\r\nEmpty=\"\"\r\n");
  const std::pair<const char*, const char*> values[] = {
      {"Quoted", "  spaced out  "}, {"Padded", "x"}, {"One", "\""},   {"Inner", "a \"b\" c"},
      {"Open", "\"start"},          {"Empty", ""},
  };
  for (const auto& [key, value] : values) EXPECT_EQ(ReadINI("S", key, "def", file()), value) << key;
  const std::pair<const char*, const char*> defaults[] = {
      {"NULL   ", "NULL"}, {"  N/A  ", "  N/A"}, {"   ", ""}, {"False\t ", "False"}, {"\"q\" ", "\"q\""},
  };
  for (const auto& [given, read] : defaults) {
    EXPECT_EQ(ReadINI("S", "Missing", given, file()), read) << given;
    EXPECT_EQ(ReadINI("Missing", "K", given, file()), read) << given;
    EXPECT_EQ(ReadINI("S", "K", given, TempFolder() + "none.ini"), read) << given;
  }
}

TEST_F(IniTest, ALineFromTheOldPlatformLeavesTheUtf8LinesAsTheyAre) {
  // One Windows-1252 line among UTF-8 ones: a rewrite keeps every UTF-8 line
  // byte for byte and writes the old line as UTF-8.
  WriteFile("settings.ini", "[S]\r\nPath=/music/Beyonc\xc3\xa9/\xe6\x97\xa5.mp3\r\nOld=Caf\xe9\r\n");
  EXPECT_EQ(ReadINI("S", "Path", "", file()), QString::fromUtf8("/music/Beyonc\u00e9/\u65e5.mp3"));
  EXPECT_TRUE(WriteINI("S", "New", "1", file()));
  EXPECT_EQ(ReadFile(file()), "[S]\r\nPath=/music/Beyonc\xc3\xa9/\xe6\x97\xa5.mp3\r\nOld=Caf\xc3\xa9\r\nNew=1\r\n");
  EXPECT_EQ(ReadINI("S", "Old", "", file()), QString::fromUtf8("Caf\u00e9"));
}

TEST_F(IniTest, TextIsUtf8AndOldFilesAreWindows1252) {
  WriteINI("S", "Artist", QString::fromUtf8("Beyonc\u00e9 \u2013 \u65e5"), file());
  EXPECT_EQ(ReadFile(file()), "[S]\r\nArtist=Beyonc\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5\r\n");
  EXPECT_EQ(ReadINI("S", "Artist", "", file()), QString::fromUtf8("Beyonc\u00e9 \u2013 \u65e5"));

  WriteFile("old.ini", "[S]\r\nArtist=Beyonc\xe9 \x96 \x80\r\n");
  EXPECT_EQ(ReadINI("S", "Artist", "", TempFolder() + "old.ini"), QString::fromUtf8("Beyonc\u00e9 \u2013 \u20ac"));

  WriteFile("bom.ini", "\xef\xbb\xbf[S]\nK=v\n");
  EXPECT_EQ(ReadINI("S", "K", "", TempFolder() + "bom.ini"), "v");
}

TEST_F(IniTest, ARewriteKeepsTheFileLineEnds) {
  WriteFile("settings.ini", "[S]\nK=1\n");
  WriteINI("S", "L", "2", file());
  EXPECT_EQ(ReadFile(file()), "[S]\nK=1\nL=2\n");
}

// The lock file used to be removed by each writer as it let go: a writer
// then waiting held the lock of a file no longer there, and had to try
// again against writers that kept coming back. It stays now, unlocked.
TEST_F(IniTest, TheLockFileStaysAndNothingElseIsLeft) {
  for (int i = 0; i < 3; ++i) WriteINI("S", QString("K%1").arg(i), "v", file());
  EXPECT_EQ(QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden), (QStringList{"settings.ini", "settings.ini.lock"}));
  frame::IniLock lock;
  QString why;
  EXPECT_TRUE(lock.acquire(file() + ".lock", 0, &why)) << "nobody holds it: " << why.toStdString();
}

// A writer that lets go and at once comes back used to win the lock again
// and again: a polling waiter got in only by luck, and a plain blocking
// lock goes to whichever writer asks first after the release, most often
// the one that just let go. A waiter now has its turn after at most one
// hold, however often the other comes back.
TEST_F(IniTest, AWriterThatKeepsComingBackCannotStarveAWaiter) {
  const QString lockFile = file() + ".lock";
  std::atomic<bool> stop{false};
  std::thread busy([&] {
    while (!stop) {
      frame::IniLock lock;
      QString why;
      ASSERT_TRUE(lock.acquire(lockFile, 60000, &why)) << why.toStdString();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  int turns = 0;
  for (int i = 0; i < 20; ++i) {
    // Arrives while the busy writer holds the lock, as a new writer does.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    frame::IniLock lock;
    QString why;
    turns += lock.acquire(lockFile, 300, &why);
  }
  stop = true;
  busy.join();
  EXPECT_EQ(turns, 20);
}

// A read-modify-write sees the value as ReadINI gives it and writes only
// what the change returns.
TEST_F(IniTest, UpdateWritesWhatTheChangeMakesOfTheValueAsItStands) {
  QStringList seen;
  auto overRun = [&](const QString& value) -> std::optional<QString> {
    seen << value;
    if (value != "RUN") return std::nullopt;
    return QString("THISIS2MANY");
  };
  EXPECT_TRUE(UpdateINI("WATCHFLDR", "STATUS", "RUN", file(), overRun));
  EXPECT_EQ(ReadINI("WATCHFLDR", "STATUS", "", file()), "THISIS2MANY");
  WriteINI("WATCHFLDR", "STATUS", "PAUSE", file());
  const QByteArray before = ReadFile(file());
  EXPECT_TRUE(UpdateINI("watchfldr", "status", "RUN", file(), overRun));
  EXPECT_EQ(ReadFile(file()), before);
  EXPECT_EQ(seen, (QStringList{"RUN", "PAUSE"}));
  EXPECT_FALSE(UpdateINI("A", "B", "", TempFolder() + "missing/x.ini", overRun));
}

// The refresh status file is written by several programs at once: each
// rewrite holds the file's lock, so no writer loses another's keys.
TEST_F(IniTest, ConcurrentWritersKeepEachOthersKeys) {
  constexpr int kKeys = 20;
  auto writer = [this](const QString& section) {
    for (int i = 0; i < kKeys; ++i) WriteINI(section, QString("K%1").arg(i), QString::number(i), file());
  };
  std::thread a(writer, "PLAYER"), b(writer, "SCANNER");
  a.join();
  b.join();
  for (const char* section : {"PLAYER", "SCANNER"})
    for (int i = 0; i < kKeys; ++i)
      EXPECT_EQ(ReadINI(section, QString("K%1").arg(i), "lost", file()), QString::number(i)) << section << i;
}

// A writer of many keys in a process of its own: this test program run
// again with only this test, told its file and section by the environment.
TEST_F(IniTest, WriterProcess) {
  const QString target = qEnvironmentVariable("VELMORA_INI_WRITER_FILE");
  if (target.isEmpty()) GTEST_SKIP() << "run by ProgramsWritingOneFileKeepEachOthersKeys";
  const QString section = qEnvironmentVariable("VELMORA_INI_WRITER_SECTION");
  const int keys = qEnvironmentVariableIntValue("VELMORA_INI_WRITER_KEYS");
  for (int i = 0; i < keys; ++i) ASSERT_TRUE(WriteINI(section, QString("K%1").arg(i), QString::number(i), target));
}

// The refresh status file is rewritten by the player, the scanner and the
// library manager. With four writers each rewriting it as fast as it can,
// a waiter used to be overtaken again and again until it gave up (8 keys
// of 20,000 lost): each writer now blocks until the lock is let go.
TEST_F(IniTest, ProgramsWritingOneFileKeepEachOthersKeys) {
  constexpr int kKeys = 100;
  const char* const sections[] = {"PLAYER", "SCANNER", "LIBRARY", "CONVERT"};
  const QString program = QFile::symLinkTarget("/proc/self/exe");
  std::vector<std::unique_ptr<QProcess>> writers;
  for (const char* section : sections) {
    auto writer = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMORA_INI_WRITER_FILE", file());
    env.insert("VELMORA_INI_WRITER_SECTION", section);
    env.insert("VELMORA_INI_WRITER_KEYS", QString::number(kKeys));
    writer->setProcessEnvironment(env);
    writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer->start(program, {"--gtest_filter=IniTest.WriterProcess"});
    writers.push_back(std::move(writer));
  }
  for (auto& writer : writers) {
    ASSERT_TRUE(writer->waitForFinished(240000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardOutput().toStdString();
  }
  int lost = 0;
  for (const char* section : sections)
    for (int i = 0; i < kKeys; ++i) lost += ReadINI(section, QString("K%1").arg(i), "lost", file()) != QString::number(i);
  EXPECT_EQ(lost, 0);
}

}  // namespace
