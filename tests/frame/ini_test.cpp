#include "frame/INI.h"

#include <QFile>
#include <QFileDevice>
#include <QString>
#include <thread>
#include <unistd.h>

#include "support/VelmoraTest.h"

using namespace modINIMod;

namespace {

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
  if (getuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  WriteINI("S", "K", "old", file());
  QFile::setPermissions(file(), QFileDevice::ReadOwner);
  QFile::setPermissions(TempFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  WriteINI("S", "K", "new", file());
  QFile::setPermissions(TempFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(ReadINI("S", "K", "", file()), "old");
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

TEST_F(IniTest, NoLockFileIsLeftBehind) {
  WriteINI("S", "K", "v", file());
  EXPECT_FALSE(QFile::exists(file() + ".lock"));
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

}  // namespace
